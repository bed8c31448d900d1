#include "ProgramSettings.h"

#include "SetupSettings.h"

#include <algorithm>

namespace {

// the program's own values sit at the store's top level
const QString kTop;

QString optionName(ProgramSettings::Option option)
{
    switch (option) {
    case ProgramSettings::Option::ShowNext:
        return QStringLiteral("Show Next");
    case ProgramSettings::Option::Music:
        return QStringLiteral("Music");
    case ProgramSettings::Option::Sound:
        return QStringLiteral("Sound");
    }
    return QString();
}

const QString kMusicFile = QStringLiteral("MIDI Music");
const QString kAnimSpeed = QStringLiteral("Anim Speed");
const QString kTopEdge = QStringLiteral("Top");
const QString kLeftEdge = QStringLiteral("Left");

} // namespace

bool ProgramSettings::option(Option option)
{
    return m_store.ReadBool(kTop, optionName(option), true);
}

void ProgramSettings::setOption(Option option, bool on)
{
    m_store.WriteBool(kTop, optionName(option), on);
}

QString ProgramSettings::musicFile(const QString &def)
{
    return m_store.ReadText(kTop, kMusicFile, def);
}

void ProgramSettings::setMusicFile(const QString &path)
{
    m_store.WriteText(kTop, kMusicFile, path);
}

int32_t ProgramSettings::animSpeed()
{
    return std::clamp(m_store.ReadInteger(kTop, kAnimSpeed, 50), 0, 100);
}

void ProgramSettings::setAnimSpeed(int32_t speed)
{
    m_store.WriteInteger(kTop, kAnimSpeed, speed);
}

int32_t ProgramSettings::windowTop()
{
    return m_store.ReadInteger(kTop, kTopEdge, 0);
}

int32_t ProgramSettings::windowLeft()
{
    return m_store.ReadInteger(kTop, kLeftEdge, 0);
}

void ProgramSettings::setWindowTop(int32_t top)
{
    m_store.WriteInteger(kTop, kTopEdge, top);
}

void ProgramSettings::setWindowLeft(int32_t left)
{
    m_store.WriteInteger(kTop, kLeftEdge, left);
}

void ProgramSettings::readSetup(GameEngine &engine)
{
    readBoardSetup(m_store, engine);
}

void ProgramSettings::writeSetup(const GameEngine &engine)
{
    writeBoardSetup(m_store, engine);
}

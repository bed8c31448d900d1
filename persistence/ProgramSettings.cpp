// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramSettings.h"

#include "GameEngine.h"

#include <QFile>

#include <algorithm>
#include <climits>
#include <exception>

namespace {

// the program's own values sit at the store's top level
const QString kTop;

// Gives the text under which an option is stored. option(), setOption() and optionStored() all go
// through it, so a changed text leaves values stored under the old one unread, and the option
// falls back to onByDefault(). The switch has no default label, which lets a compiler warn about
// an enumerator without a case.
QString optionName(ProgramSettings::Option option)
{
    switch (option) {
    case ProgramSettings::Option::ShowNext:
        return QStringLiteral("Show Next");
    case ProgramSettings::Option::Music:
        return QStringLiteral("Music");
    case ProgramSettings::Option::Sound:
        return QStringLiteral("Sound");
    case ProgramSettings::Option::Symbols:
        return QStringLiteral("Symbols");
    case ProgramSettings::Option::ContinueGame:
        return QStringLiteral("Continue Game");
    case ProgramSettings::Option::ShowPath:
        return QStringLiteral("Show Path");
    case ProgramSettings::Option::Tones:
        return QStringLiteral("Tones");
    }
    // Reached only by a value that is none of the enumerators.
    return QString();
}

// Each of these names serves both the reader and the writer of its value, so the two cannot drift
// apart.
const QString kMusicFile = QStringLiteral("MIDI Music");
const QString kSavedGamesFolder = QStringLiteral("Saved Games Folder");
const QString kAnimSpeed = QStringLiteral("Anim Speed");
const QString kBallSet = QStringLiteral("Ball Set");
const QString kSoundVolume = QStringLiteral("Sound Volume");
const QString kMusicVolume = QStringLiteral("Music Volume");
const QString kTopEdge = QStringLiteral("Top");
const QString kWindowSize = QStringLiteral("Size");
const QString kLeftEdge = QStringLiteral("Left");
const QString kMaximised = QStringLiteral("Maximized");
const QString kFullScreen = QStringLiteral("Full Screen");

} // namespace

// Names the exceptions only: an option added to the enum is on by default unless it is listed
// here.
bool ProgramSettings::onByDefault(Option option)
{
    return option != Option::Symbols && option != Option::ContinueGame && option != Option::Tones;
}

bool ProgramSettings::option(Option option)
{
    return m_store.ReadBool(kTop, optionName(option), onByDefault(option));
}

bool ProgramSettings::optionStored(Option option)
{
    try {
        // Read as text with an empty default, an empty result means that nothing is stored. An
        // option switched off still counts as stored, because its "0" is not empty.
        return !m_store.ReadText(kTop, optionName(option), QString()).isEmpty();
    } catch (const StoreError &) {
        // a value of the wrong kind is there, all the same
        return true;
    }
}

void ProgramSettings::setOption(Option option, bool on)
{
    m_store.WriteBool(kTop, optionName(option), on);
}

namespace {

// A text longer than any path can be is no file name (PATH_MAX counts the
// closing NUL).
bool fitsAPath(const QString &path)
{
    // The limit counts encoded bytes, not characters: in UTF-8 an accented letter can take two.
    // With a PATH_MAX of 4096, 4095 bytes still fit and 4096 do not.
    return QFile::encodeName(path).size() < PATH_MAX;
}

} // namespace

QString ProgramSettings::musicFile(const QString &def)
{
    const QString path = m_store.ReadText(kTop, kMusicFile, def);
    return fitsAPath(path) ? path : def;
}

void ProgramSettings::setMusicFile(const QString &path)
{
    m_store.WriteText(kTop, kMusicFile, path);
}

QString ProgramSettings::savedGamesFolder()
{
    // An overlong text gives the same empty result as no stored folder, so callers have one case
    // to handle.
    const QString folder = m_store.ReadText(kTop, kSavedGamesFolder, QString());
    return fitsAPath(folder) ? folder : QString();
}

void ProgramSettings::setSavedGamesFolder(const QString &folder)
{
    m_store.WriteText(kTop, kSavedGamesFolder, folder);
}

int32_t ProgramSettings::ballSet()
{
    // A stored 7 reads as 2 and a stored -1 as 0; the store itself is not corrected by reading.
    return std::clamp(m_store.ReadInteger(kTop, kBallSet, 0), 0, 2);
}

int32_t ProgramSettings::soundVolume()
{
    return std::clamp(m_store.ReadInteger(kTop, kSoundVolume, 100), 0, 100);
}

void ProgramSettings::setSoundVolume(int32_t percent)
{
    // Stored as given: the range is applied in soundVolume(), so 150 written here reads back as
    // 100.
    m_store.WriteInteger(kTop, kSoundVolume, percent);
}

int32_t ProgramSettings::musicVolume()
{
    return std::clamp(m_store.ReadInteger(kTop, kMusicVolume, 100), 0, 100);
}

void ProgramSettings::setMusicVolume(int32_t percent)
{
    m_store.WriteInteger(kTop, kMusicVolume, percent);
}

void ProgramSettings::setBallSet(int32_t set)
{
    m_store.WriteInteger(kTop, kBallSet, set);
}

int32_t ProgramSettings::animSpeed()
{
    return std::clamp(m_store.ReadInteger(kTop, kAnimSpeed, 50), 0, 100);
}

void ProgramSettings::setAnimSpeed(int32_t speed)
{
    m_store.WriteInteger(kTop, kAnimSpeed, speed);
}

int32_t ProgramSettings::windowSize(int32_t def)
{
    // No range is applied here, unlike the volumes: whatever number is stored comes back, zero and
    // negatives included.
    return m_store.ReadInteger(kTop, kWindowSize, def);
}

void ProgramSettings::setWindowSize(int32_t percent)
{
    m_store.WriteInteger(kTop, kWindowSize, percent);
}

int32_t ProgramSettings::windowTop()
{
    // A stored 0 and a missing value look alike here; windowPositionStored() tells them apart.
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

bool ProgramSettings::windowPositionStored()
{
    // One stored edge is enough; the other then reads as 0. A StoreError is passed on to the
    // caller, not taken as a stored value as in optionStored().
    return !m_store.ReadText(kTop, kTopEdge, QString()).isEmpty()
           || !m_store.ReadText(kTop, kLeftEdge, QString()).isEmpty();
}

bool ProgramSettings::windowMaximised()
{
    return m_store.ReadBool(kTop, kMaximised, false);
}

bool ProgramSettings::windowFullScreen()
{
    return m_store.ReadBool(kTop, kFullScreen, false);
}

void ProgramSettings::setWindowMaximised(bool on)
{
    m_store.WriteBool(kTop, kMaximised, on);
}

void ProgramSettings::setWindowFullScreen(bool on)
{
    m_store.WriteBool(kTop, kFullScreen, on);
}

StoredSetup ProgramSettings::readSetup()
{
    StoredSetup stored;
    // A reference into the result, so that what the lambda below records travels back with the
    // setup.
    std::exception_ptr &firstFailure = stored.failure;
    auto read = [&](const char *name, int32_t def) {
        try {
            return m_store.ReadInteger(kTop, QString::fromLatin1(name), def);
        } catch (const StoreError &) {
            // Only the first failure is kept; later ones just yield their defaults. The
            // exception_ptr keeps the exception alive after this handler ends.
            if (!firstFailure)
                firstFailure = std::current_exception();
            return def;
        }
    };
    // The order of these reads decides which failure counts as the first: an unreadable scheme is
    // reported ahead of an unreadable BHeight.
    stored.scheme = read("Setup Scheme", -1);
    GameSetup &setup = stored.setup;
    setup.BHeight = read("BHeight", 9);
    setup.BWidth = read("BWidth", 9);
    setup.NPut = read("NPut", 3);
    setup.NGet = read("NGet", 5);
    setup.NColors = read("NColors", 6);
    setup.InitBalls = read("InitBalls", 3);
    // each value brought to the nearest bound of its range
    setup = setup.clamped();
    // The scheme is not part of GameSetup, so clamped() does not reach it. A stored -7 becomes -1,
    // and there is no upper bound.
    stored.scheme = std::max(stored.scheme, -1);
    return stored;
}

void ProgramSettings::writeSetup(const GameEngine &engine)
{
    const GameSetup &setup = engine.setup();
    m_store.batch([&] {
        // The scheme comes from the engine's state, the other six values from its setup. These
        // names are spelled out again in readSetup(), and both places must change together, or a
        // written value is not found again.
        m_store.WriteInteger(kTop, QStringLiteral("Setup Scheme"), engine.state().SetupScheme);
        m_store.WriteInteger(kTop, QStringLiteral("BHeight"), setup.BHeight);
        m_store.WriteInteger(kTop, QStringLiteral("BWidth"), setup.BWidth);
        m_store.WriteInteger(kTop, QStringLiteral("NPut"), setup.NPut);
        m_store.WriteInteger(kTop, QStringLiteral("NGet"), setup.NGet);
        m_store.WriteInteger(kTop, QStringLiteral("NColors"), setup.NColors);
        m_store.WriteInteger(kTop, QStringLiteral("InitBalls"), setup.InitBalls);
    });
}


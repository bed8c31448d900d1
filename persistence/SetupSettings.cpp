/*
 * Moves the board setup between the store's top level and the engine, and reads the animation
 * speed and music path. Reading takes two stages: all seven numbers are fetched first, then
 * clamped and assigned, with later bounds computed from fields already set. Writing passes the
 * engine's fields on without clamping them.
 */
#include "SetupSettings.h"

#include <QFile>

#include <algorithm>
#include <climits>
#include <exception>

namespace {

const QString kTop;

} // namespace

void readBoardSetup(SettingsStore &store, GameEngine &engine)
{
    std::exception_ptr firstFailure;
    // Only a StoreError is absorbed here; any other exception leaves before the engine has been
    // touched.
    auto read = [&](const char *name, int32_t def) {
        try {
            return store.ReadInteger(kTop, QString::fromLatin1(name), def);
        } catch (const StoreError &) {
            if (!firstFailure)
                firstFailure = std::current_exception();
            return def;
        }
    };
    const int32_t scheme = read("Setup Scheme", -1);
    const int32_t height = read("BHeight", 9);
    const int32_t width = read("BWidth", 9);
    const int32_t put = read("NPut", 3);
    const int32_t get = read("NGet", 5);
    const int32_t colors = read("NColors", 6);
    const int32_t initBalls = read("InitBalls", 3);

    engine.SetupScheme = std::max(scheme, -1);
    engine.BHeight = std::clamp(height, Setup::MinSide, Setup::MaxSide);
    engine.BWidth = std::clamp(width, Setup::MinSide, Setup::MaxSide);
    // Clamping comes before the narrowing cast, because 259 cast first would wrap to 3 and pass as
    // valid.
    engine.NPut = static_cast<uint8_t>(std::clamp(put, Setup::MinPut, Setup::MaxPut));
    // The sides must already be clamped, as they set the upper bound: on a 9 x 9 board a stored 9
    // becomes 6.
    engine.NGet = static_cast<uint8_t>(
        std::clamp(get, Setup::MinGet, Setup::maxGet(engine.BWidth, engine.BHeight)));
    engine.NColors = static_cast<uint8_t>(std::clamp(colors, Setup::MinColors, Setup::MaxColors));
    // Needs the final put and sides. On 9 x 9 a stored 200 becomes 80; even a 3 x 3 board allows
    // 8, above the largest put of 5, so the bounds never cross.
    engine.InitBalls = std::clamp(initBalls, static_cast<int32_t>(engine.NPut),
                                  engine.BWidth * engine.BHeight - 1);
    if (firstFailure)
        std::rethrow_exception(firstFailure);
}

// The first write that throws ends the sequence, leaving the later values unwritten.
void writeBoardSetup(SettingsStore &store, const GameEngine &engine)
{
    store.WriteInteger(kTop, QStringLiteral("Setup Scheme"), engine.SetupScheme);
    store.WriteInteger(kTop, QStringLiteral("BHeight"), engine.BHeight);
    store.WriteInteger(kTop, QStringLiteral("BWidth"), engine.BWidth);
    store.WriteInteger(kTop, QStringLiteral("NPut"), engine.NPut);
    store.WriteInteger(kTop, QStringLiteral("NGet"), engine.NGet);
    store.WriteInteger(kTop, QStringLiteral("NColors"), engine.NColors);
    store.WriteInteger(kTop, QStringLiteral("InitBalls"), engine.InitBalls);
}

int32_t readAnimSpeed(SettingsStore &store)
{
    return std::clamp(store.ReadInteger(kTop, QStringLiteral("Anim Speed"), 50), 0, 100);
}

QString readMusicFile(SettingsStore &store, const QString &def)
{
    // The length is checked on the encoded name because the limit counts bytes, and one character
    // can take several.
    const QString path = store.ReadText(kTop, QStringLiteral("MIDI Music"), def);
    // PATH_MAX counts the closing NUL.
    if (QFile::encodeName(path).size() >= PATH_MAX)
        return def;
    return path;
}

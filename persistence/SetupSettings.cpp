#include "SetupSettings.h"

#include <algorithm>

namespace {

const QString kTop;

} // namespace

void readBoardSetup(SettingsStore &store, GameEngine &engine)
{
    const int32_t scheme = store.ReadInteger(kTop, QStringLiteral("Setup Scheme"), -1);
    const int32_t height = store.ReadInteger(kTop, QStringLiteral("BHeight"), 9);
    const int32_t width = store.ReadInteger(kTop, QStringLiteral("BWidth"), 9);
    const int32_t put = store.ReadInteger(kTop, QStringLiteral("NPut"), 3);
    const int32_t get = store.ReadInteger(kTop, QStringLiteral("NGet"), 5);
    const int32_t colors = store.ReadInteger(kTop, QStringLiteral("NColors"), 6);
    const int32_t initBalls = store.ReadInteger(kTop, QStringLiteral("InitBalls"), 3);

    engine.SetupScheme = std::max(scheme, -1);
    engine.BHeight = std::clamp(height, Setup::MinSide, Setup::MaxSide);
    engine.BWidth = std::clamp(width, Setup::MinSide, Setup::MaxSide);
    engine.NPut = static_cast<uint8_t>(std::clamp(put, Setup::MinPut, Setup::MaxPut));
    engine.NGet = static_cast<uint8_t>(std::clamp(get, Setup::MinGet, Setup::MaxGet));
    engine.NColors = static_cast<uint8_t>(std::clamp(colors, Setup::MinColors, Setup::MaxColors));
    engine.InitBalls = std::clamp(initBalls, static_cast<int32_t>(engine.NPut),
                                  engine.BWidth * engine.BHeight - 1);
}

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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptGame.h"

#include "GameEngine.h"
#include "SavedGameFile.h"

// Hands a kept game to a callback and writes the current one back, turning caught exceptions into
// text. resume returns that text, while keep passes it to report. forget lets its exceptions
// through to its caller.
QString KeptGame::resume(const UnderLock &underLock, const std::function<void(const SavedGame &)> &resume,
                         QString *movedAside)
{
    try {
        const KeptGameFile::Taken taken = m_file.take(underLock);
        // Set before the game is checked, so the caller learns of a moved file even without a
        // game.
        if (movedAside)
            *movedAside = taken.movedAside;
        if (!taken.game)
            return taken.failure;
        resume(*taken.game);
        return QString();
    } catch (const SavedGameError &e) {
        return savedGameMessage(e);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
}

void KeptGame::keep(const GameEngine &engine, bool keptWithoutMove, bool hinted,
                    const std::function<void(const QString &)> &report)
{
    try {
        write(engine, keptWithoutMove, hinted);
    } catch (const SavedGameError &e) {
        report(savedGameMessage(e));
    } catch (const std::exception &e) {
        report(QString::fromUtf8(e.what()));
    }
}

void KeptGame::write(const GameEngine &engine, bool keptWithoutMove, bool hinted)
{
    if (m_file.isEmpty())
        return;
    if (engine.movesMade() == 0 && !keptWithoutMove) {
        // A failure here reaches keep's handlers and is reported like a failed write.
        forget();
        return;
    }
    SavedGame game = SavedGame::fromEngine(engine);
    // The engine's queue starts at 1, the saved one at 0: entry 5 goes to slot 4.
    for (int k = 1; k <= 5; ++k)
        game.NextBalls[std::size_t(k - 1)] = engine.state().NextBalls[k];
    game.HasNextBalls = true;
    game.Hinted = hinted;
    m_file.keep(game);
}

void KeptGame::forget()
{
    m_file.forget();
}

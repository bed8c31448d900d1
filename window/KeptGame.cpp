// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptGame.h"

#include "DialogFrame.h"
#include "GameEngine.h"
#include "SavedGameFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool KeptGame::exists() const
{
    return !m_file.isEmpty() && QFileInfo::exists(m_file);
}

QString KeptGame::resume(const std::function<void(const SavedGame &)> &resume) const
{
    try {
        // read and checked as a whole before the engine changes
        resume(loadSavedGame(m_file));
        return QString();
    } catch (const SavedGameError &e) {
        return savedGameMessage(e);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    }
}

void KeptGame::keep(const GameEngine &engine, bool resumed, QWidget *window)
{
    try {
        write(engine, resumed);
    } catch (const SavedGameError &e) {
        DialogFrame::showErrorBox(window, savedGameMessage(e));
    } catch (const std::exception &e) {
        DialogFrame::showErrorBox(window, QString::fromUtf8(e.what()));
    }
}

void KeptGame::write(const GameEngine &engine, bool resumed)
{
    if (m_file.isEmpty())
        return;
    if (engine.movesMade() == 0 && !resumed) {
        forget();
        return;
    }
    QDir().mkpath(QFileInfo(m_file).absolutePath());
    SavedGame game = SavedGame::fromEngine(engine);
    for (int k = 1; k <= 5; ++k)
        game.NextBalls[std::size_t(k - 1)] = engine.state().NextBalls[k];
    game.HasNextBalls = true;
    saveSavedGame(m_file, game);
}

void KeptGame::forget()
{
    if (!m_file.isEmpty())
        QFile::remove(m_file);
}

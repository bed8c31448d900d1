// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameEnd.h"

#include "Announcer.h"
#include "Assistive.h"
#include "BestResultsDialog.h"
#include "GameSession.h"
#include "GameStore.h"
#include "SpokenNames.h"
#include "StatusPanels.h"

#include <QCoreApplication>
#include <QMessageBox>

void GameEnd::gameOver()
{
    GameSession &s = m_session;
    if (s.m_demo) {
        s.m_engine.StartNewGame();
        return;
    }
    s.m_input.gameEnded();
    const GameState &state = s.m_engine.state();
    // the statistics first: the result dialog may be closed from outside
    if (s.m_hintUsed) {
        s.guarded([&] { s.m_store.recordHintedGame(s.m_engine, state.Score, s.m_engine.longestStreak()); });
        endHintedGame();
        return;
    }
    s.guarded([&] { s.m_store.recordGame(s.m_engine, state.Score, s.m_engine.longestStreak()); });
    // the table as it stands now: another running copy may have entered a
    // result since this game began
    auto enterInto = [&s](const BestResultsTable &table) {
        s.m_engine.setBestResults(table.scores, table.names);
        s.m_engine.placeScoreInTable();
    };
    try {
        enterInto(s.m_store.loadBestResults(s.m_engine));
    } catch (const StoreError &) {
        // the table of this game's start is shown and entered instead
    }
    s.m_engine.EnterResult();
    if (Assistive::listening())
        //: said when the board is full: %1 the score, %2 the place it takes ("place 2" or "no place")
        s.m_view.panels->announcer()->announce(QCoreApplication::translate("GameSession", "Game over. Score %1, %2.")
                                                   .arg(state.Score)
                                                   .arg(SpokenNames::rank(state.Rank)));
    // the full board is shown before the table asks for a name
    const bool held = s.m_runner.holdingPaint();
    s.m_runner.releasePainting();
    BestResultsDialog *dialog = s.m_view.bestResults();
    dialog->prepareGameOver(state);
    s.PlayEffect(Effect::End);
    // closing the dialog by its title bar keeps the result, as OK does
    if (dialog->exec() != BestResultsDialog::ResetResult) {
        if (state.Rank <= 3)
            s.m_engine.setPlayerName(dialog->nameText(state.Rank).toStdString());
        // entered again under the store's lock, so that two copies ending
        // their games together keep both results
        s.m_store.enterBestResult(s.m_engine, [&](const BestResultsTable &table) {
            enterInto(table);
            s.m_engine.EnterResult();
            return BestResultsTable{state.HighScores, state.HighScoreNames};
        });
    } else {
        s.m_store.eraseBestResults(s.m_engine);
    }
    if (held)
        s.m_runner.holdPainting();
    s.m_engine.StartNewGame();
}

void GameEnd::endHintedGame()
{
    GameSession &s = m_session;
    // the full board is shown, and the score; the table is not offered
    const bool held = s.m_runner.holdingPaint();
    s.m_runner.releasePainting();
    s.PlayEffect(Effect::End);
    QMessageBox box(QMessageBox::Information,
                    //: the title of the message at the end of a game played with hints
                    QCoreApplication::translate("GameSession", "Game over"),
                    //: %1 the score
                    QCoreApplication::translate("GameSession", "Score: %1.\nA game played with hints does not enter the best results.")
                        .arg(s.m_engine.state().Score),
                    QMessageBox::Ok, s.m_view.window);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    if (held)
        s.m_runner.holdPainting();
    s.m_engine.StartNewGame();
}

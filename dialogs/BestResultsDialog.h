// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DialogFrame.h"

#include <QPixmap>

#include <array>
#include <cstdint>

struct GameState;
class QLabel;
class QLineEdit;
class QPushButton;

// The Best results dialog: the three places of the current setup's table,
// each with its name box, place picture and score. At game over the new
// entry's name box can be edited and Reset erases the table; otherwise the
// table is shown read-only.
class BestResultsDialog : public DialogFrame
{
    Q_OBJECT

public:
    // Reset closes the dialog with this result.
    static constexpr int ResetResult = 3;

    // places: the main window's pictures of places 1, 2 and 3.
    explicit BestResultsDialog(const std::array<QPixmap, 3> &places, QWidget *parent = nullptr);

    // Game over: fills the rows from the table, makes the name box of place
    // Rank editable and focused (OK focused for no place), enables Reset and
    // sets the caption "Game over". Show it with exec() afterwards.
    void prepareGameOver(const GameState &state);
    // "Best results...": the table read-only, Reset disabled, OK focused.
    void prepareBestResults(const GameState &state);

    // What a game over says of the game: its score, and the place it took
    // (1 a new best result) or that it took none (rank 4).
    static QString gameOverMessage(int32_t score, int32_t rank);
    // The line below the table: that message at game over, the setup
    // otherwise.
    QString message() const;

    // The name of place 1 to 3 as it is to be stored: the name box's text,
    // or the stored name itself while the box still shows it as filled.
    QString nameText(int place) const;

    // A stored name as the table shows it: the stored default "Nobody" in
    // the player's language, any other name as it is.
    static QString shownName(const QString &stored);

    QLineEdit *nameBox(int place) const { return m_edits[place - 1]; }
    QLabel *scoreLabel(int place) const { return m_scores[place - 1]; }
    QPushButton *okButton() const { return m_ok; }
    QLabel *messageLabel() const { return m_message; }
    QPushButton *resetButton() const { return m_reset; }

protected:
    void showEvent(QShowEvent *event) override;
    void zoomChanged(qreal zoom) override;

private:
    void fillRows(const GameState &state);
    void showMessage(const QString &text);

    std::array<QPixmap, 3> m_places;
    std::array<QLabel *, 3> m_pictures{};
    std::array<QLineEdit *, 3> m_edits{};
    std::array<QString, 3> m_storedNames;
    std::array<QLabel *, 3> m_scores{};
    QPushButton *m_ok;
    QPushButton *m_reset;
    QLabel *m_message;
    QWidget *m_focusOnShow = nullptr;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HintSearch.h"

#include <QTimer>
#include <QWidget>

class BoardView;

// The hint shown on the board for a moment: a frame around the suggested
// ball and a frame with a dot in the cell it should go to. A layer over the
// board that takes no clicks; the board's own painting is left as it is.
class HintMarks : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ShownMs = 3000;

    explicit HintMarks(BoardView *board);

    // Shows the move for ms milliseconds.
    void showMove(const HintMove &move, int ms = ShownMs);
    void clear();
    bool shown() const { return m_shown; }
    const HintMove &move() const { return m_move; }
    // How long the marks shown have left; 0 when none are shown.
    int msLeft() const;
    // The colour of the frames, unlike any ball's.
    static QColor markColor();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    BoardView *m_board;
    QTimer m_timer;
    HintMove m_move;
    bool m_shown = false;
};

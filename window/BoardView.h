// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardMotion.h"
#include "FreePath.h"

#include <QColor>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <cstdint>
#include <vector>


struct GameState;
class QKeyEvent;
class PictureLists;

// The board view: one 20 x 20 cell per board cell with 1-pixel
// silver lines between them, a sunken 2-pixel border, and a current cell
// (the keyboard cursor) moved by mouse and keys. It paints from the engine's
// state and reports presses, releases and typed characters; the game
// decides what they do.
//
// The cursor's frame shows while the player plays with the keys (the
// engine's CursorFrame): a key that moves the cursor shows it at once, a
// click of the mouse hides it. It never frames the selected ball, whose
// bounce marks it already.
//
// The cells are laid out in device pixels: every grid line and border has the
// same whole number of device pixels at any pixel ratio, and the cells share
// out what is left, so the board is painted completely and evenly at 1.25,
// 1.5 or 3 as well as at 1 and 2.
class BoardView : public QWidget
{
    Q_OBJECT

public:
    static constexpr int CellSide = 20;
    static constexpr int Pitch = 21; // a cell and its grid line
    static constexpr int Border = 2;

    // The game's state (which the view only reads) and the picture lists
    // are the main window's and outlive the view.
    BoardView(const GameState &state, PictureLists &pictures, QWidget *parent = nullptr);

    // Gives the view its columns and rows and its outer size cols x 21 + 3
    // by rows x 21 + 3; a current cell beyond the new size comes inside it.
    void setBoardSize(int cols, int rows);
    // Cells, lines, border and balls at zoom times their own size; the
    // pictures are drawn at the size shown.
    void setZoom(qreal zoom);
    qreal zoom() const { return m_zoom; }
    int colCount() const { return m_cols; }
    int rowCount() const { return m_rows; }

    int currentCol() const { return m_curCol; }
    int currentRow() const { return m_curRow; }
    void setCurrentCell(int col, int row);
    // How the cursor came to its cell: a key that moved it along its row or
    // along its column changed only the column or only the row, and its cell
    // says only that; anything else (a jump, a click, the focus coming back)
    // names the cell in full.
    enum class CursorStep { Jump, AlongRow, AlongColumn };
    CursorStep cursorStep() const { return m_cursorStep; }

    // The cell's rectangle in the view, in logical pixels (rounded outwards
    // at a fractional pixel ratio).
    QRect cellRect(int col, int row) const;
    // The colour of the keyboard cursor's frame.
    static QColor cursorColor();
    // The cell under a point of the view; false over the border (the
    // nearest cell is still given) and beyond the last cell.
    bool cellAt(const QPoint &pos, int &col, int &row) const;

    // Whether clicks and keys on the board reach the game. Switched off for
    // the length of a move; unlike a disabled widget the board keeps the
    // keyboard focus meanwhile, so nothing else is focused and refocused
    // at every move.
    void setTakesInput(bool on);
    bool takesInput() const { return m_takesInput && isEnabled(); }

    // Paints the cell at once.
    void RedrawCell(int col, int row);
    // The same, but painted with whatever else is waiting when the window
    // next handles its events: a cell changed several times in a row is
    // painted once, and a whole step reaches the screen in one go.
    void markCell(int col, int row);
    // Paints every cell at once.
    void RedrawBoard();

    // What a cell shows, for assistive technology: its ball's code (0 for an
    // empty cell, a wave mark included) and whether it is the selected ball.
    int32_t cellCode(int col, int row) const;
    bool cellSelected(int col, int row) const;
    // A press on a cell from assistive technology: a click on that cell,
    // carried out once the caller has been answered (a move may wait, and
    // the game over asks for a name). Nothing happens while the board takes
    // no clicks.
    void pressCell(int col, int row);
    // Assistive technology puts the keyboard cursor on a cell.
    void focusCell(int col, int row);
    // Tells assistive technology, when one listens and the board has the
    // focus, that the cursor's cell is focused: a screen reader says it.
    void reportCursor();
    void reportName(int col, int row);
    void reportRowNames(int row);
    // Every key typed on the board goes to handler first; it returns true
    // for a key it used, which the board then leaves alone.
    void setKeyHandler(std::function<bool(QKeyEvent *)> handler) { m_keyHandler = std::move(handler); }

    // The cursor's frame shown (the keys are playing) or hidden (the mouse
    // is): cursorFrameShown asks the game to change its CursorFrame, and the
    // current cell is painted again.
    void showCursorFrame(bool shown);

    // A move to the cell found no free path: the cell shows a red mark for
    // BlockedMarkMs, or until clearBlocked(), so that the player sees why
    // the ball stayed, with the sound off too.
    static constexpr int BlockedMarkMs = 2000;
    void showBlocked(int col, int row);
    void clearBlocked();
    bool blockedShown() const { return m_blockedCol >= 0; }
    QPoint blockedCell() const { return QPoint(m_blockedCol, m_blockedRow); }
    // The colour of that mark.
    static QColor blockedColor();

    // The game's events as the view animates them: the effect of each
    // event (a step of the moving ball ends with the Move effect) and every
    // score shown (the points of a scoring move rise from its line).
    void effectPlayed(Effect effect);
    void scoreShown(int32_t score);
    BoardMotion &motion() { return m_motion; }

    // While a ball is selected, the cell under the pointer (or the cursor's,
    // while the keys play) shows the way the ball would take to it, faintly,
    // or a faint blocked mark when none leads there.
    void setShowPath(bool on);
    bool showPath() const { return m_showPath; }
    // The way shown now, the target last; empty for none. previewBlocked()
    // tells a target without a way.
    const std::vector<PathCell> &previewPath() const { return m_previewPath; }
    bool previewBlocked() const { return m_previewBlocked; }
    QPoint previewTarget() const { return QPoint(m_previewCol, m_previewRow); }

signals:
    // Left button: a press or release for the game; right button: a press.
    void mouseDown(Qt::MouseButton button);
    void mouseUp(Qt::MouseButton button);
    // Enter ('\r'), Space or Esc (0x1b) typed on the view.
    void keyPress(QChar key);
    // A cell was pressed through assistive technology; it is the current cell.
    void cellPressed();
    // The cursor's frame is to be shown or hidden.
    void cursorFrameShown(bool shown);
    // The current cell moved to (col, row), by the keys, the mouse or the game.
    void currentCellMoved(int col, int row);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    // Where a column (or row) of cells begins and ends, in device pixels.
    struct Span
    {
        int start;
        int end; // one past the last pixel
    };
    struct Metrics
    {
        qreal ratio;   // device pixels per logical pixel
        qreal scale;   // device pixels per pixel of the layout's own size
        int line;      // a grid line's width
        int border;    // the sunken border's width (two lines)
        QSize device;  // the whole view
    };
    Metrics metrics() const;
    static Span span(const Metrics &m, int extent, int count, int index);
    QRect deviceCellRect(const Metrics &m, int col, int row) const;
    QRect cellRect(const Metrics &m, int col, int row) const;
    bool hasCell(int col, int row) const;
    void drawCell(QPainter &painter, int col, int row, const QRect &rect, const Metrics &m);
    void drawPausedText(QPainter &painter, const QRect &inside, const Metrics &m);
    void drawMotion(QPainter &painter, const Metrics &m);
    void drawPreview(QPainter &painter, int col, int row, const QRect &rect, const Metrics &m);
    // The rising points' area in device pixels at a point of their way.
    QRectF pointsArea(const Metrics &m, const BoardMotion::Points &points, qreal progress) const;
    QPointF deviceCellCentre(const Metrics &m, qreal col, qreal row) const;
    void motionFrame(const std::vector<BoardMotion::Movement> &movements, const std::vector<BoardMotion::Points> &points);
    void updatePreview();
    void updateCell(int col, int row);
    void followPointer(const QPoint &pos);
    void stepTowardsPointer();
    void press(QMouseEvent *event, bool moveCurrent);
    // Tells assistive technology, when one listens, that a cell shows
    // something else now (its ball, or its selection); a cell painted again
    // unchanged (the jump) is not reported.
    void reportCell(int col, int row);
    void reportAllCells();

    const GameState &m_state;
    PictureLists &m_pictures;
    qreal m_zoom = 1;
    int m_cols = 9;
    int m_rows = 9;
    int m_curCol = 0;
    int m_curRow = 0;
    CursorStep m_cursorStep = CursorStep::Jump;
    bool m_keyStep = false; // the key being handled moves the cursor one way
    int m_blockedCol = -1;
    int m_blockedRow = -1;
    QTimer m_blockedTimer;
    bool m_leftHeld = false;
    bool m_takesInput = true;
    QPoint m_pointer;
    QTimer m_dragTimer;
    std::function<bool(QKeyEvent *)> m_keyHandler;
    BoardMotion m_motion;
    bool m_showPath = true;
    int m_hoverCol = -1; // the cell under the pointer, -1 off the board
    int m_hoverRow = -1;
    int m_previewCol = -1;
    int m_previewRow = -1;
    bool m_previewBlocked = false;
    std::vector<PathCell> m_previewPath;
    // what assistive technology was last told of each cell (col * 10 + row):
    // its code, plus 16 while selected; 0xff before it was told anything
    std::array<uint8_t, 100> m_reported;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

#include <array>
#include <bitset>

class GameEngine;
class PictureLists;

// The board view: one 20 x 20 cell per board cell with 1-pixel
// silver lines between them, a sunken 2-pixel border, and a current cell
// (the keyboard cursor) moved by mouse and keys. It paints from the engine's
// state and reports presses, releases and typed characters; the game
// decides what they do.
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

    // The engine and the picture lists are the main window's and outlive the view.
    BoardView(GameEngine &engine, PictureLists &pictures, QWidget *parent = nullptr);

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

    // Paints the cell at once as an ordinary (not current) cell.
    void RedrawCell(int col, int row);
    // The same, but painted with whatever else is waiting when the window
    // next handles its events: a cell changed several times in a row is
    // painted once, and a whole step reaches the screen in one go.
    void markCell(int col, int row);
    // Paints every cell at once.
    void RedrawBoard();

signals:
    void mouseDown(Qt::MouseButton button);
    void mouseUp(Qt::MouseButton button);
    // Enter or Space typed on the view.
    void keyPress(QChar key);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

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
    // A cell is painted as ordinary when forced; a cell painted for
    // markCell has already counted as drawn for the cursor frame.
    void drawCell(QPainter &painter, int col, int row, const QRect &rect, bool current, bool counts, const Metrics &m);
    void followPointer(const QPoint &pos);
    void stepTowardsPointer();
    void press(QMouseEvent *event, bool moveCurrent);

    GameEngine &m_engine;
    PictureLists &m_pictures;
    qreal m_zoom = 1;
    int m_cols = 9;
    int m_rows = 9;
    int m_curCol = 0;
    int m_curRow = 0;
    int m_forcedCol = -1;
    int m_forcedRow = -1;
    // cells marked by markCell and not yet painted, a bit per cell
    std::array<std::bitset<10>, 10> m_marked{};
    bool m_leftHeld = false;
    bool m_takesInput = true;
    QPoint m_pointer;
    QTimer m_dragTimer;
};

#include "BoardView.h"

#include "GameEngine.h"
#include "Look.h"
#include "Pictures.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

BoardView::BoardView(GameEngine &engine, PictureLists &pictures, QWidget *parent)
    : QWidget(parent)
    , m_engine(engine)
    , m_pictures(pictures)
{
    setObjectName(QStringLiteral("board"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::ClickFocus);
    m_dragTimer.setInterval(60);
    connect(&m_dragTimer, &QTimer::timeout, this, &BoardView::stepTowardsPointer);
    setBoardSize(9, 9);
}

void BoardView::setBoardSize(int cols, int rows)
{
    m_cols = cols;
    m_rows = rows;
    setFixedSize(cols * Pitch + 3, rows * Pitch + 3);
    m_curCol = std::min(m_curCol, cols - 1);
    m_curRow = std::min(m_curRow, rows - 1);
}

void BoardView::setCurrentCell(int col, int row)
{
    col = std::clamp(col, 0, m_cols - 1);
    row = std::clamp(row, 0, m_rows - 1);
    if (col == m_curCol && row == m_curRow)
        return;
    // the old and the new current cell are painted again by the view, in
    // its own order
    update(cellRect(m_curCol, m_curRow));
    m_curCol = col;
    m_curRow = row;
    update(cellRect(m_curCol, m_curRow));
}

QRect BoardView::cellRect(int col, int row) const
{
    return QRect(Border + col * Pitch, Border + row * Pitch, CellSide, CellSide);
}

bool BoardView::cellAt(const QPoint &pos, int &col, int &row) const
{
    const int x = pos.x() - Border;
    const int y = pos.y() - Border;
    if (x < 0 || y < 0)
        return false;
    col = x / Pitch;
    row = y / Pitch;
    return col < m_cols && row < m_rows;
}

void BoardView::RedrawCell(int col, int row)
{
    // a cell outside the view (a fill before the view has its new size)
    // has nothing to show
    if (col < 0 || row < 0 || col >= m_cols || row >= m_rows)
        return;
    m_forcedCol = col;
    m_forcedRow = row;
    repaint(cellRect(col, row));
    m_forcedCol = m_forcedRow = -1;
}

void BoardView::RedrawBoard()
{
    repaint();
}

void BoardView::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const QRect all = rect();

    // the sunken border, two pixels wide
    Look::drawBevel(p, all, Look::shadow(), Look::highlight());
    Look::drawBevel(p, all.adjusted(1, 1, -1, -1), Look::darkShadow(), Look::buttonFace());

    // grid lines between the cells
    p.fillRect(all.adjusted(Border, Border, -Border, -Border), Look::silver());

    const QRegion region = event->region();
    for (int row = 0; row < m_rows; ++row) {
        for (int col = 0; col < m_cols; ++col) {
            const QRect r = cellRect(col, row);
            if (!region.intersects(r))
                continue;
            const bool forced = col == m_forcedCol && row == m_forcedRow;
            const bool current = !forced && col == m_curCol && row == m_curRow;
            drawCell(p, col, row, r, current);
        }
    }
}

void BoardView::drawCell(QPainter &painter, int col, int row, const QRect &rect, bool current)
{
    painter.fillRect(rect, Qt::white);
    if (current && m_engine.CursorFrame) {
        painter.setPen(Look::buttonFace());
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    m_engine.CursorFrame = true;

    const int32_t code = m_engine.Board[col][row];
    if (code <= 0 || code >= 9)
        return; // wave marks of a move under way look empty
    BallPose pose = BallPose::Rest;
    if (m_engine.Selected && col == m_engine.SelCol && row == m_engine.SelRow) {
        if (m_engine.JumpPhase == 0)
            pose = BallPose::Down;
        else if (m_engine.JumpPhase == 2)
            pose = BallPose::Up;
    }
    painter.drawPixmap(rect.topLeft() + QPoint(2, 2), m_pictures.ball(pose, code, devicePixelRatioF()));
}

void BoardView::press(QMouseEvent *event, bool moveCurrent)
{
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton)
        return;
    m_leftHeld = true;
    m_pointer = event->position().toPoint();
    int col, row;
    if (moveCurrent && cellAt(m_pointer, col, row))
        setCurrentCell(col, row);
    emit mouseDown(Qt::LeftButton);
}

void BoardView::mousePressEvent(QMouseEvent *event)
{
    press(event, true);
}

void BoardView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // the second press of a double click leaves the current cell where it is
    press(event, false);
}

void BoardView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_leftHeld || !(event->buttons() & Qt::LeftButton))
        return;
    followPointer(event->position().toPoint());
}

void BoardView::followPointer(const QPoint &pos)
{
    m_pointer = pos;
    int col, row;
    if (rect().contains(pos) && cellAt(pos, col, row)) {
        m_dragTimer.stop();
        setCurrentCell(col, row);
    } else if (!rect().contains(pos)) {
        if (!m_dragTimer.isActive())
            m_dragTimer.start();
    }
}

void BoardView::stepTowardsPointer()
{
    if (!m_leftHeld || !isEnabled()) {
        m_dragTimer.stop();
        return;
    }
    // each axis on its own: beyond an edge, one cell towards it; within the
    // view, the column or row under the pointer
    auto step = [](int pointer, int extent, int current, int count) {
        if (pointer < 0)
            return current - 1;
        if (pointer >= extent)
            return current + 1;
        return std::clamp((pointer - Border) / Pitch, 0, count - 1);
    };
    setCurrentCell(step(m_pointer.x(), width(), m_curCol, m_cols), step(m_pointer.y(), height(), m_curRow, m_rows));
}

void BoardView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragTimer.stop();
    m_leftHeld = false;
    int col, row;
    const QPoint pos = event->position().toPoint();
    if (rect().contains(pos) && cellAt(pos, col, row))
        setCurrentCell(col, row);
    emit mouseUp(Qt::LeftButton);
}

void BoardView::keyPressEvent(QKeyEvent *event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Left: setCurrentCell(m_curCol - 1, m_curRow); break;
    case Qt::Key_Right: setCurrentCell(m_curCol + 1, m_curRow); break;
    case Qt::Key_Up: setCurrentCell(m_curCol, m_curRow - 1); break;
    case Qt::Key_Down: setCurrentCell(m_curCol, m_curRow + 1); break;
    case Qt::Key_Home: ctrl ? setCurrentCell(0, 0) : setCurrentCell(0, m_curRow); break;
    case Qt::Key_End: ctrl ? setCurrentCell(m_cols - 1, m_rows - 1) : setCurrentCell(m_cols - 1, m_curRow); break;
    case Qt::Key_PageUp: setCurrentCell(m_curCol, 0); break;
    case Qt::Key_PageDown: setCurrentCell(m_curCol, m_rows - 1); break;
    case Qt::Key_Return:
    case Qt::Key_Enter: emit keyPress(QChar('\r')); break;
    case Qt::Key_Space: emit keyPress(QChar(' ')); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

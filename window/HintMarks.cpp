// SPDX-License-Identifier: GPL-3.0-or-later
#include "HintMarks.h"

#include "BoardView.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

// Draws a suggested move on a child widget laid over the board. showMove stores the move and
// starts a single-shot timer whose timeout calls clear, which hides the layer again. The event
// filter keeps the layer at the board's size, and painting asks the board for both cells anew each
// time.
HintMarks::HintMarks(BoardView *board)
    : QWidget(board)
    , m_board(board)
{
    setObjectName(QStringLiteral("hintMarks"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &HintMarks::clear);
    board->installEventFilter(this);
    setGeometry(board->rect());
    hide();
}

QColor HintMarks::markColor()
{
    return QColor(0x00, 0xc8, 0xc8);
}

void HintMarks::showMove(const HintMove &move, int ms)
{
    m_move = move;
    m_shown = true;
    setGeometry(m_board->rect());
    raise();
    show();
    // A layer already visible gets no repaint from show(), so a second hint asks for one here.
    update();
    m_timer.start(ms);
}

int HintMarks::msLeft() const
{
    // Between expiry and clear() the timer can report 0 or less; at least 1 keeps 0 for no marks.
    return m_shown ? std::max(1, m_timer.remainingTime()) : 0;
}

void HintMarks::clear()
{
    m_timer.stop();
    if (!m_shown)
        return;
    m_shown = false;
    hide();
}

bool HintMarks::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_board && event->type() == QEvent::Resize)
        setGeometry(m_board->rect());
    return QWidget::eventFilter(watched, event);
}

void HintMarks::paintEvent(QPaintEvent *)
{
    if (!m_shown)
        return;
    QPainter painter(this);
    const QRect from = m_board->cellRect(m_move.fromCol, m_move.fromRow);
    const QRect to = m_board->cellRect(m_move.toCol, m_move.toRow);
    const int line = std::max(2, from.width() / 10);
    // square frames without smoothing, so that their colour stays exact
    auto frame = [&](const QRect &cell) {
        painter.fillRect(QRect(cell.left(), cell.top(), cell.width(), line), markColor());
        painter.fillRect(QRect(cell.left(), cell.bottom() - line + 1, cell.width(), line), markColor());
        painter.fillRect(QRect(cell.left(), cell.top(), line, cell.height()), markColor());
        painter.fillRect(QRect(cell.right() - line + 1, cell.top(), line, cell.height()), markColor());
    };
    frame(from);
    frame(to);
    const int dot = std::max(4, to.width() / 4);
    painter.fillRect(QRect(to.center().x() - dot / 2, to.center().y() - dot / 2, dot, dot), markColor());
}

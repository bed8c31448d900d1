// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardView.h"

#include "BoardAccessible.h"
#include "BoardColours.h"
#include "Assistive.h"
#include "GameEngine.h"
#include "Look.h"
#include "Pictures.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>

#include <QPainterPath>

#include <algorithm>
#include <cmath>

BoardView::BoardView(const GameState &state, PictureLists &pictures, QWidget *parent)
    : QWidget(parent)
    , m_state(state)
    , m_pictures(pictures)
{
    setObjectName(QStringLiteral("board"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    m_reported.fill(0xff);
    m_dragTimer.setInterval(60);
    connect(&m_dragTimer, &QTimer::timeout, this, &BoardView::stepTowardsPointer);
    m_blockedTimer.setSingleShot(true);
    m_blockedTimer.setInterval(BlockedMarkMs);
    connect(&m_blockedTimer, &QTimer::timeout, this, &BoardView::clearBlocked);
    connect(&m_motion, &BoardMotion::frame, this, &BoardView::motionFrame);
    // the pointer is followed without a button held too, for the way shown
    // to the cell under it
    setMouseTracking(true);
    setBoardSize(9, 9);
}

void BoardView::setBoardSize(int cols, int rows)
{
    m_cols = cols;
    m_rows = rows;
    setFixedSize(qRound((cols * Pitch + 3) * m_zoom), qRound((rows * Pitch + 3) * m_zoom));
    m_curCol = std::min(m_curCol, cols - 1);
    m_curRow = std::min(m_curRow, rows - 1);
    if (m_blockedCol >= cols || m_blockedRow >= rows)
        clearBlocked();
#if QT_CONFIG(accessibility)
    if (Assistive::listening()) {
        QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
        Assistive::report(&reset);
        m_reported.fill(0xff);
    }
#endif
}

void BoardView::setZoom(qreal zoom)
{
    m_zoom = zoom;
    setBoardSize(m_cols, m_rows);
    update();
}

void BoardView::setTakesInput(bool on)
{
    m_takesInput = on;
    if (!on)
        m_dragTimer.stop();
    updatePreview();
}

void BoardView::setCurrentCell(int col, int row)
{
    col = std::clamp(col, 0, m_cols - 1);
    row = std::clamp(row, 0, m_rows - 1);
    if (col == m_curCol && row == m_curRow)
        return;
    // the old and the new current cell are painted again
    updateCell(m_curCol, m_curRow);
    const int oldCol = m_curCol;
    const int oldRow = m_curRow;
    m_curCol = col;
    m_curRow = row;
    if (!m_keyStep)
        m_cursorStep = CursorStep::Jump;
    else
        m_cursorStep = row == oldRow ? CursorStep::AlongRow : col == oldCol ? CursorStep::AlongColumn : CursorStep::Jump;
    updateCell(m_curCol, m_curRow);
    // the cells of the cursor's row are named without the row: those whose
    // name this move changed are told before the focus goes on
    if (row != oldRow) {
        reportRowNames(oldRow);
        reportRowNames(row);
    } else {
        reportName(oldCol, row);
        reportName(col, row);
    }
    reportCursor();
    updatePreview();
    emit currentCellMoved(col, row);
}

void BoardView::reportName(int col, int row)
{
#if QT_CONFIG(accessibility)
    if (!Assistive::listening())
        return;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    event.setChild(BoardAccessible::childIndex(this, col, row));
    Assistive::report(&event);
#else
    Q_UNUSED(col);
    Q_UNUSED(row);
#endif
}

void BoardView::reportRowNames(int row)
{
    for (int col = 0; col < m_cols; ++col)
        reportName(col, row);
}

BoardView::Metrics BoardView::metrics() const
{
    Metrics m;
    m.ratio = devicePixelRatioF();
    m.scale = m.ratio * m_zoom;
    // lines stay one device pixel up to a scale of 1.75, so that none is
    // thicker than another
    m.line = std::max(1, static_cast<int>(std::floor(m.scale + 0.25)));
    m.border = 2 * m.line;
    m.device = QSize(static_cast<int>(std::ceil(width() * m.ratio - 1e-6)),
                     static_cast<int>(std::ceil(height() * m.ratio - 1e-6)));
    return m;
}

BoardView::Span BoardView::span(const Metrics &m, int extent, int count, int index)
{
    // the cells share out what the border and the lines leave
    const int cells = extent - 2 * m.border - (count - 1) * m.line;
    const int base = m.border + index * m.line;
    return Span{base + index * cells / count, base + (index + 1) * cells / count};
}

QRect BoardView::deviceCellRect(const Metrics &m, int col, int row) const
{
    const Span x = span(m, m.device.width(), m_cols, col);
    const Span y = span(m, m.device.height(), m_rows, row);
    return QRect(x.start, y.start, x.end - x.start, y.end - y.start);
}

QRect BoardView::cellRect(int col, int row) const
{
    return cellRect(metrics(), col, row);
}

QRect BoardView::cellRect(const Metrics &m, int col, int row) const
{
    const QRect d = deviceCellRect(m, col, row);
    const int left = static_cast<int>(std::floor(d.left() / m.ratio + 1e-6));
    const int top = static_cast<int>(std::floor(d.top() / m.ratio + 1e-6));
    const int right = static_cast<int>(std::ceil((d.right() + 1) / m.ratio - 1e-6));
    const int bottom = static_cast<int>(std::ceil((d.bottom() + 1) / m.ratio - 1e-6));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

QColor BoardView::cursorColor()
{
    return BoardColours::cursor();
}

bool BoardView::cellAt(const QPoint &pos, int &col, int &row) const
{
    const Metrics m = metrics();
    const QPoint d(static_cast<int>(pos.x() * m.ratio), static_cast<int>(pos.y() * m.ratio));
    // a cell owns the grid line after it
    auto find = [&m](int at, int extent, int count) {
        for (int i = 0; i < count; ++i)
            if (at < span(m, extent, count, i).end + m.line)
                return i;
        return count;
    };
    col = find(d.x(), m.device.width(), m_cols);
    row = find(d.y(), m.device.height(), m_rows);
    return d.x() >= m.border && d.y() >= m.border && col < m_cols && row < m_rows;
}

bool BoardView::hasCell(int col, int row) const
{
    // a cell outside the view (a fill before the view has its new size)
    // has nothing to show
    return col >= 0 && row >= 0 && col < m_cols && row < m_rows;
}

void BoardView::RedrawCell(int col, int row)
{
    if (!hasCell(col, row))
        return;
    // A ball that arrives or leaves is painted when its movement is known,
    // at the pause that follows at once.
    if (m_motion.cellRedrawn(col, row, m_state.Board[col][row], m_state.AnimSpeed))
        updateCell(col, row);
    else
        repaint(cellRect(col, row).adjusted(-1, -1, 1, 1));
    reportCell(col, row);
    updatePreview();
}

void BoardView::markCell(int col, int row)
{
    if (hasCell(col, row)) {
        m_motion.cellRedrawn(col, row, m_state.Board[col][row], m_state.AnimSpeed);
        updateCell(col, row);
        reportCell(col, row);
        updatePreview();
    }
}

int32_t BoardView::cellCode(int col, int row) const
{
    if (!hasCell(col, row))
        return 0;
    const int32_t code = m_state.Board[col][row];
    return code > 0 && code < 9 ? code : 0;
}

bool BoardView::cellSelected(int col, int row) const
{
    return m_state.Selected && col == m_state.SelCol && row == m_state.SelRow && cellCode(col, row) != 0;
}

void BoardView::pressCell(int col, int row)
{
    // the caller (the accessibility bus) is answered first: a click may run
    // a whole move, or the game-over dialog
    QMetaObject::invokeMethod(
        this,
        [this, col, row] {
            if (!takesInput() || !hasCell(col, row))
                return;
            setFocus(Qt::OtherFocusReason);
            setCurrentCell(col, row);
            emit cellPressed();
        },
        Qt::QueuedConnection);
}

void BoardView::focusCell(int col, int row)
{
    if (!hasCell(col, row))
        return;
    setFocus(Qt::OtherFocusReason);
    setCurrentCell(col, row);
}

void BoardView::reportCell(int col, int row)
{
#if QT_CONFIG(accessibility)
    if (!Assistive::listening())
        return;
    const uint8_t shown = static_cast<uint8_t>(cellCode(col, row) + (cellSelected(col, row) ? 16 : 0));
    uint8_t &told = m_reported[col * 10 + row];
    if (told == shown)
        return;
    // the selected ball's name says so
    const bool nameChanged = true;
    const bool selectionChanged = told == 0xff || (told & 16) != (shown & 16);
    told = shown;
    const int index = BoardAccessible::childIndex(this, col, row);
    if (nameChanged) {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        event.setChild(index);
        Assistive::report(&event);
    }
    if (selectionChanged) {
        QAccessible::State state;
        state.selected = true;
        QAccessibleStateChangeEvent event(this, state);
        event.setChild(index);
        Assistive::report(&event);
    }
#else
    Q_UNUSED(col);
    Q_UNUSED(row);
#endif
}

void BoardView::reportAllCells()
{
#if QT_CONFIG(accessibility)
    if (!Assistive::listening())
        return;
    for (int row = 0; row < m_rows; ++row)
        for (int col = 0; col < m_cols; ++col)
            reportCell(col, row);
#endif
}

void BoardView::reportCursor()
{
#if QT_CONFIG(accessibility)
    if (!Assistive::listening() || !hasFocus())
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(BoardAccessible::childIndex(this, m_curCol, m_curRow));
    Assistive::report(&event);
#endif
}

void BoardView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    // coming back from elsewhere, the player hears the cell's whole name
    if (m_cursorStep != CursorStep::Jump) {
        m_cursorStep = CursorStep::Jump;
        reportName(m_curCol, m_curRow);
    }
    // The cell under the cursor is what has the focus, not the table. Qt
    // reports the table's focus once this event has returned, and a screen
    // reader says what took the focus last: the cell follows it.
    if (Assistive::listening())
        QTimer::singleShot(0, this, &BoardView::reportCursor);
}

void BoardView::updateCell(int col, int row)
{
    // with the lines around it, so that no part of an old frame is left at
    // a fractional pixel ratio
    update(cellRect(col, row).adjusted(-1, -1, 1, 1));
}

void BoardView::showCursorFrame(bool shown)
{
    if (m_state.CursorFrame == shown)
        return;
    emit cursorFrameShown(shown);
    updateCell(m_curCol, m_curRow);
    updatePreview();
}

QColor BoardView::blockedColor()
{
    return QColor(0xd0, 0x10, 0x10);
}

void BoardView::showBlocked(int col, int row)
{
    if (!hasCell(col, row))
        return;
    clearBlocked();
    m_blockedCol = col;
    m_blockedRow = row;
    updateCell(col, row);
    m_blockedTimer.start();
}

void BoardView::clearBlocked()
{
    m_blockedTimer.stop();
    if (m_blockedCol < 0)
        return;
    if (hasCell(m_blockedCol, m_blockedRow))
        updateCell(m_blockedCol, m_blockedRow);
    m_blockedCol = m_blockedRow = -1;
}

void BoardView::RedrawBoard()
{
    m_motion.reset(m_state);
    repaint();
    reportAllCells();
    updatePreview();
}

void BoardView::effectPlayed(Effect effect)
{
    m_motion.effectPlayed(effect, m_state.AnimSpeed);
}

void BoardView::scoreShown(int32_t score)
{
    m_motion.scoreShown(score, m_state.AnimSpeed);
}

void BoardView::setShowPath(bool on)
{
    m_showPath = on;
    updatePreview();
}

void BoardView::updatePreview()
{
    const GameState &state = m_state;
    int col = -1;
    int row = -1;
    // the keys' cursor while they play, the pointer's cell otherwise
    if (state.CursorFrame) {
        col = m_curCol;
        row = m_curRow;
    } else if (hasCell(m_hoverCol, m_hoverRow)) {
        col = m_hoverCol;
        row = m_hoverRow;
    }
    const bool wanted = m_showPath && state.Selected && !state.Paused && takesInput() && hasCell(col, row)
        && state.Board[col][row] == 0;
    std::vector<PathCell> path;
    if (wanted)
        path = freePath(state, state.SelCol, state.SelRow, col, row);
    else
        col = row = -1;
    if (col == m_previewCol && row == m_previewRow && path == m_previewPath)
        return;
    for (const PathCell &c : m_previewPath)
        updateCell(c.col, c.row);
    if (hasCell(m_previewCol, m_previewRow))
        updateCell(m_previewCol, m_previewRow);
    m_previewPath = std::move(path);
    m_previewCol = col;
    m_previewRow = row;
    m_previewBlocked = col >= 0 && m_previewPath.empty();
    for (const PathCell &c : m_previewPath)
        updateCell(c.col, c.row);
    if (col >= 0)
        updateCell(col, row);
}

void BoardView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    m_hoverCol = m_hoverRow = -1;
    updatePreview();
}

void BoardView::motionFrame(const std::vector<BoardMotion::Movement> &movements, const std::vector<BoardMotion::Points> &points)
{
    for (const BoardMotion::Movement &mv : movements) {
        if (hasCell(mv.col, mv.row))
            updateCell(mv.col, mv.row);
        if (mv.kind == BoardMotion::Kind::Glide && hasCell(mv.fromCol, mv.fromRow))
            updateCell(mv.fromCol, mv.fromRow);
    }
    if (points.empty())
        return;
    const Metrics m = metrics();
    for (const BoardMotion::Points &pt : points) {
        // the whole way, from its start to its end
        const QRectF area = pointsArea(m, pt, 0).united(pointsArea(m, pt, 1));
        const QRectF logical(area.topLeft() / m.ratio, area.size() / m.ratio);
        update(logical.toAlignedRect().adjusted(-1, -1, 1, 1));
    }
}

QPointF BoardView::deviceCellCentre(const Metrics &m, qreal col, qreal row) const
{
    // between the centres of the cells around it
    const int c0 = std::clamp(static_cast<int>(std::floor(col - 0.5)), 0, m_cols - 1);
    const int r0 = std::clamp(static_cast<int>(std::floor(row - 0.5)), 0, m_rows - 1);
    const int c1 = std::min(c0 + 1, m_cols - 1);
    const int r1 = std::min(r0 + 1, m_rows - 1);
    const QPointF a = QRectF(deviceCellRect(m, c0, r0)).center();
    const QPointF b = QRectF(deviceCellRect(m, c1, r1)).center();
    const qreal fx = c1 > c0 ? col - 0.5 - c0 : 0;
    const qreal fy = r1 > r0 ? row - 0.5 - r0 : 0;
    return QPointF(a.x() + (b.x() - a.x()) * fx, a.y() + (b.y() - a.y()) * fy);
}

QRectF BoardView::pointsArea(const Metrics &m, const BoardMotion::Points &points, qreal progress) const
{
    const QRectF cell(deviceCellRect(m, 0, 0));
    const QPointF centre = deviceCellCentre(m, points.col, points.row) - QPointF(0, progress * cell.height());
    const qreal w = cell.width() * 3;
    const qreal h = cell.height() * 1.2;
    return QRectF(centre.x() - w / 2, centre.y() - h / 2, w, h);
}

void BoardView::drawMotion(QPainter &painter, const Metrics &m)
{
    if (!m_motion.active())
        return;
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const BoardMotion::Movement &mv : m_motion.movements()) {
        if (!hasCell(mv.col, mv.row) || !hasCell(mv.fromCol, mv.fromRow))
            continue;
        const qreal p = m_motion.progress(mv.start, mv.duration);
        const QPixmap &ball = m_pictures.ball(BallPose::Rest, mv.code, m.scale);
        const QRectF to(deviceCellRect(m, mv.col, mv.row));
        QPointF centre = to.center();
        qreal size = 1;
        qreal opacity = 1;
        switch (mv.kind) {
        case BoardMotion::Kind::Glide: {
            // at an even pace from the cell it left
            const QPointF from = QRectF(deviceCellRect(m, mv.fromCol, mv.fromRow)).center();
            centre = from + (centre - from) * p;
            break;
        }
        case BoardMotion::Kind::Fade:
            size = 1 - 0.6 * p;
            opacity = 1 - p;
            break;
        case BoardMotion::Kind::Grow:
            size = 0.3 + 0.7 * p;
            opacity = std::min<qreal>(1, 0.3 + 1.4 * p);
            break;
        }
        const QSizeF drawn = QSizeF(ball.size()) * size;
        painter.setOpacity(opacity);
        painter.drawPixmap(QRectF(centre - QPointF(drawn.width() / 2, drawn.height() / 2), drawn), ball, QRectF(ball.rect()));
    }
    painter.setOpacity(1);
    if (!m_motion.points().empty()) {
        painter.setRenderHint(QPainter::Antialiasing);
        const QFont font = Look::font(std::max(1, qRound(deviceCellRect(m, 0, 0).height() * 0.7)), true);
        for (const BoardMotion::Points &pt : m_motion.points()) {
            const qreal p = m_motion.progress(pt.start, pt.duration);
            const QRectF area = pointsArea(m, pt, p);
            const QString text = QStringLiteral("+%1").arg(pt.value);
            QPainterPath outline;
            const QFontMetricsF metrics(font);
            const QPointF base(area.center().x() - metrics.horizontalAdvance(text) / 2,
                               area.center().y() + (metrics.ascent() - metrics.descent()) / 2);
            outline.addText(base, font, text);
            // whole for the first part of the way, then fading out
            painter.setOpacity(p < 0.4 ? 1 : (1 - p) / 0.6);
            QPen halo(Qt::white, std::max(2.0, 3 * m.scale));
            halo.setJoinStyle(Qt::RoundJoin);
            painter.strokePath(outline, halo);
            painter.fillPath(outline, QColor(0x20, 0x20, 0x20));
        }
    }
    painter.restore();
}

void BoardView::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    const Metrics m = metrics();
    // everything below is placed in device pixels
    p.setTransform(QTransform::fromScale(1 / m.ratio, 1 / m.ratio), true);
    const QRect all(QPoint(0, 0), m.device);

    // the sunken border, two lines wide, around the grid lines
    Look::drawBevel(p, all, Look::shadow(), Look::highlight(), m.line);
    Look::drawBevel(p, all.adjusted(m.line, m.line, -m.line, -m.line), Look::darkShadow(), Look::buttonFace(), m.line);
    p.fillRect(all.adjusted(m.border, m.border, -m.border, -m.border), BoardColours::grid());

    // the changes of the game's last event move from now on
    m_motion.settle(m_state.AnimSpeed);
    const QRegion region = event->region();
    for (int row = 0; row < m_rows; ++row) {
        for (int col = 0; col < m_cols; ++col) {
            if (region.intersects(cellRect(m, col, row)))
                drawCell(p, col, row, deviceCellRect(m, col, row), m);
        }
    }
    p.save();
    p.setClipRect(all.adjusted(m.border, m.border, -m.border, -m.border), Qt::IntersectClip);
    drawMotion(p, m);
    p.restore();

    if (m_state.Paused) {
        // a paused game shows as a dimmed board that takes no clicks, and
        // says why
        const QRect inside = all.adjusted(m.border, m.border, -m.border, -m.border);
        QColor veil = palette().color(QPalette::Window);
        veil.setAlpha(150);
        p.fillRect(inside, veil);
        drawPausedText(p, inside, m);
    }
}

void BoardView::drawPausedText(QPainter &painter, const QRect &inside, const Metrics &m)
{
    //: written across the board while the game is paused
    const QString text = tr("Paused");
    // as large as the board allows, up to 16 px at the layout's own size
    QFont font = Look::font(qRound(16 * m.scale), true);
    const int room = inside.width() - 2 * qRound(4 * m.scale);
    const int wide = QFontMetrics(font).horizontalAdvance(text);
    if (wide > room && wide > 0)
        font.setPixelSize(std::max(1, font.pixelSize() * room / wide));
    painter.setFont(font);
    // a plate behind the word keeps it readable over balls of any colour;
    // in the active colours, not the greyed ones of the switched-off board
    const QFontMetrics metrics(font);
    QRect plate(0, 0, metrics.horizontalAdvance(text) + 2 * qRound(4 * m.scale),
                metrics.height() + 2 * qRound(2 * m.scale));
    plate.moveCenter(inside.center());
    painter.fillRect(plate.intersected(inside), palette().color(QPalette::Active, QPalette::Window));
    painter.setPen(palette().color(QPalette::Active, QPalette::WindowText));
    painter.drawText(plate, Qt::AlignCenter, text);
}

void BoardView::drawCell(QPainter &painter, int col, int row, const QRect &rect, const Metrics &m)
{
    painter.fillRect(rect, BoardColours::cell());
    const bool selectedBall = m_state.Selected && col == m_state.SelCol && row == m_state.SelRow;
    if (col == m_curCol && row == m_curRow && m_state.CursorFrame && !selectedBall)
        Look::drawBevel(painter, rect, cursorColor(), cursorColor(), m.line);
    if (col == m_blockedCol && row == m_blockedRow) {
        // a red cross over the cell: no way leads here
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(blockedColor(), std::max(2.0, 2.5 * m.scale));
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        const qreal inset = 4.5 * m.scale;
        const QRectF cross = QRectF(rect).adjusted(inset, inset, -inset, -inset);
        painter.drawLine(cross.topLeft(), cross.bottomRight());
        painter.drawLine(cross.topRight(), cross.bottomLeft());
        painter.restore();
    }

    const int32_t code = m_state.Board[col][row];
    const bool onPreview = (col == m_previewCol && row == m_previewRow)
        || std::find(m_previewPath.begin(), m_previewPath.end(), PathCell{uint8_t(col), uint8_t(row)}) != m_previewPath.end();
    if (code == 0 && onPreview)
        drawPreview(painter, col, row, rect, m);
    if (code <= 0 || code >= 9)
        return; // wave marks of a move under way look empty
    if (m_motion.showing(col, row))
        return; // the ball is on its way here, or grows in
    BallPose pose = BallPose::Rest;
    if (m_state.Selected && col == m_state.SelCol && row == m_state.SelRow) {
        if (m_state.JumpPhase == 0)
            pose = BallPose::Down;
        else if (m_state.JumpPhase == 2)
            pose = BallPose::Up;
    }
    const QPixmap &ball = m_pictures.ball(pose, code, m.scale);
    const QSize size = ball.size();
    const QPoint at = rect.topLeft() + QPoint((rect.width() - size.width()) / 2, (rect.height() - size.height()) / 2);
    painter.drawPixmap(QRect(at, size), ball, ball.rect());
}

void BoardView::drawPreview(QPainter &painter, int col, int row, const QRect &rect, const Metrics &m)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF cell(rect);
    if (m_previewBlocked) {
        // the blocked mark, faint: no way leads here
        QColor faint = blockedColor();
        faint.setAlpha(110);
        QPen pen(faint, std::max(2.0, 2.0 * m.scale));
        pen.setCapStyle(Qt::RoundCap);
        painter.setPen(pen);
        const qreal inset = 5.5 * m.scale;
        const QRectF cross = cell.adjusted(inset, inset, -inset, -inset);
        painter.drawLine(cross.topLeft(), cross.bottomRight());
        painter.drawLine(cross.topRight(), cross.bottomLeft());
    } else {
        // a faint dot on every cell of the way, a ring where it ends
        QColor faint = cursorColor();
        faint.setAlpha(120);
        const bool target = col == m_previewCol && row == m_previewRow;
        const qreal radius = cell.width() * (target ? 0.22 : 0.12);
        if (target) {
            painter.setPen(QPen(faint, std::max(1.5, 1.5 * m.scale)));
            painter.setBrush(Qt::NoBrush);
        } else {
            painter.setPen(Qt::NoPen);
            painter.setBrush(faint);
        }
        painter.drawEllipse(cell.center(), radius, radius);
    }
    painter.restore();
}

void BoardView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::EnabledChange) {
        // The board looks the same switched on or off, and it is switched
        // off and on again for every move: no repaint of the whole board for
        // that. Assistive tools still hear of it.
#if QT_CONFIG(accessibility)
        QAccessible::State state;
        state.disabled = true;
        QAccessibleStateChangeEvent change(this, state);
        QAccessible::updateAccessibility(&change);
#endif
        return;
    }
    QWidget::changeEvent(event);
}

void BoardView::press(QMouseEvent *event, bool moveCurrent)
{
    if (!m_takesInput)
        return;
    setFocus(Qt::MouseFocusReason);
    if (event->button() == Qt::RightButton) {
        emit mouseDown(Qt::RightButton);
        return;
    }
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
    int col = -1;
    int row = -1;
    if (!rect().contains(event->position().toPoint()) || !cellAt(event->position().toPoint(), col, row))
        col = row = -1;
    if (col != m_hoverCol || row != m_hoverRow) {
        m_hoverCol = col;
        m_hoverRow = row;
        updatePreview();
    }
    if (!m_leftHeld || !m_takesInput || !(event->buttons() & Qt::LeftButton))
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
    if (!m_leftHeld || !takesInput()) {
        m_dragTimer.stop();
        return;
    }
    // each axis on its own: beyond an edge, one cell towards it; within the
    // view, the column or row under the pointer
    int underCol = 0;
    int underRow = 0;
    const QPoint inside(std::clamp(m_pointer.x(), 0, width() - 1), std::clamp(m_pointer.y(), 0, height() - 1));
    cellAt(inside, underCol, underRow);
    auto step = [](int pointer, int extent, int current, int under, int count) {
        if (pointer < 0)
            return current - 1;
        if (pointer >= extent)
            return current + 1;
        return std::clamp(under, 0, count - 1);
    };
    setCurrentCell(step(m_pointer.x(), width(), m_curCol, underCol, m_cols),
                   step(m_pointer.y(), height(), m_curRow, underRow, m_rows));
}

void BoardView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_dragTimer.stop();
    const bool held = m_leftHeld;
    m_leftHeld = false;
    // a release whose press the board did not take is not a click
    if (!m_takesInput || !held)
        return;
    int col, row;
    const QPoint pos = event->position().toPoint();
    if (rect().contains(pos) && cellAt(pos, col, row))
        setCurrentCell(col, row);
    emit mouseUp(Qt::LeftButton);
}

void BoardView::keyPressEvent(QKeyEvent *event)
{
    if (!m_takesInput) {
        QWidget::keyPressEvent(event);
        return;
    }
    if (m_keyHandler && m_keyHandler(event)) {
        event->accept();
        return;
    }
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const int key = event->key();
    // a key that moves the cursor shows its frame at once, also at an edge
    // where the cursor cannot go further
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down
        || key == Qt::Key_Home || key == Qt::Key_End || key == Qt::Key_PageUp || key == Qt::Key_PageDown)
        showCursorFrame(true);
    // Ctrl+Home and Ctrl+End change both, and name the cell in full
    m_keyStep = !ctrl;
    switch (key) {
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
    case Qt::Key_Escape: emit keyPress(QChar(0x1b)); break;
    default:
        m_keyStep = false;
        QWidget::keyPressEvent(event);
        return;
    }
    m_keyStep = false;
    event->accept();
}

/*
 * Paints a filled panel with a one-pixel raised or sunken edge and, if asked for, a second, sunken
 * edge just inside it.
 */
#include "BevelPanel.h"

#include "Look.h"

#include <QPainter>

BevelPanel::BevelPanel(QWidget *parent, Outer outer, bool innerLowered)
    : QWidget(parent)
    , m_outer(outer)
    , m_inner(innerLowered)
    , m_fill(Look::buttonFace())
{
    // Qt no longer clears the background, so paintEvent must cover the whole widget, which its
    // first fill does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BevelPanel::setFill(const QColor &fill)
{
    m_fill = fill;
    update();
}

namespace {

// The top right and bottom left corner pixels take the bottomRight colour.
void bevel(QPainter &p, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    p.setPen(topLeft);
    p.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    p.setPen(bottomRight);
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

} // namespace

void BevelPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_fill);
    const bool raised = m_outer == Outer::Raised;
    bevel(p, rect(), raised ? Look::highlight() : Look::shadow(), raised ? Look::shadow() : Look::highlight());
    if (m_inner)
        bevel(p, rect().adjusted(1, 1, -1, -1), Look::shadow(), Look::highlight());
}

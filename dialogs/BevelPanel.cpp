// SPDX-License-Identifier: GPL-3.0-or-later
#include "BevelPanel.h"

#include "Look.h"

#include <QPainter>

// Paints a filled panel with one or two bevels; the setters only store a value and schedule a
// repaint.
BevelPanel::BevelPanel(QWidget *parent, Outer outer, bool innerLowered)
    : QWidget(parent)
    , m_outer(outer)
    , m_inner(innerLowered)
    , m_fill(Look::buttonFace())
{
    // Qt no longer clears the background, so paintEvent() must cover the whole rectangle, as its
    // fillRect() does.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BevelPanel::setFill(const QColor &fill)
{
    m_fill = fill;
    update();
}

void BevelPanel::setLineWidth(int width)
{
    m_lineWidth = width;
    update();
}

void BevelPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_fill);
    const int w = m_lineWidth;
    Look::drawBevel(p, rect(), m_outer == Outer::Raised, w);
    if (m_inner)
        Look::drawBevel(p, rect().adjusted(w, w, -w, -w), false, w);
}

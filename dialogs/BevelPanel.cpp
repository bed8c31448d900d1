#include "BevelPanel.h"

#include "Look.h"

#include <QPainter>

BevelPanel::BevelPanel(QWidget *parent, Outer outer, bool innerLowered)
    : QWidget(parent)
    , m_outer(outer)
    , m_inner(innerLowered)
    , m_fill(Look::buttonFace())
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BevelPanel::setFill(const QColor &fill)
{
    m_fill = fill;
    update();
}

void BevelPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_fill);
    Look::drawBevel(p, rect(), m_outer == Outer::Raised);
    if (m_inner)
        Look::drawBevel(p, rect().adjusted(1, 1, -1, -1), false);
}

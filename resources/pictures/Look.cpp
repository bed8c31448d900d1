#include "Look.h"

#include <QPainter>
#include <QRect>

namespace Look {

QFont font(int pixelSize, bool bold, bool italic)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont windowFont()
{
    return font(11);
}

QColor buttonFace()
{
    return QColor(0xd4, 0xd0, 0xc8);
}

QColor highlight()
{
    return QColor(0xff, 0xff, 0xff);
}

QColor shadow()
{
    return QColor(0x80, 0x80, 0x80);
}

QColor darkShadow()
{
    return QColor(0x40, 0x40, 0x40);
}

QColor silver()
{
    return QColor(0xc0, 0xc0, 0xc0);
}

void drawBevel(QPainter &painter, const QRect &rect, const QColor &topLeft, const QColor &bottomRight)
{
    painter.setPen(topLeft);
    painter.drawLine(rect.left(), rect.top(), rect.right() - 1, rect.top());
    painter.drawLine(rect.left(), rect.top(), rect.left(), rect.bottom() - 1);
    painter.setPen(bottomRight);
    painter.drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    painter.drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
}

void drawBevel(QPainter &painter, const QRect &rect, bool raised)
{
    drawBevel(painter, rect, raised ? highlight() : shadow(), raised ? shadow() : highlight());
}

} // namespace Look

// SPDX-License-Identifier: GPL-3.0-or-later
#include "Look.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QRect>

namespace Look {

// Supplies the windows' fonts, colours and bevels. The bevel colours derive from buttonFace under
// a dark palette and are fixed greys or white otherwise. The palette is asked again at each call,
// so a changed desktop shows at the next painting.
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

bool darkDesktop()
{
    return QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
}

QColor buttonFace()
{
    if (darkDesktop())
        return QGuiApplication::palette().color(QPalette::Window);
    return QColor(0xd4, 0xd0, 0xc8);
}

QColor highlight()
{
    // The factors are percentages of brightness: 170 multiplies it by 1.7, while darker(160) in
    // shadow divides it by 1.6.
    if (darkDesktop())
        return buttonFace().lighter(170);
    return QColor(0xff, 0xff, 0xff);
}

QColor shadow()
{
    if (darkDesktop())
        return buttonFace().darker(160);
    return QColor(0x80, 0x80, 0x80);
}

QColor darkShadow()
{
    if (darkDesktop())
        return buttonFace().darker(300);
    return QColor(0x40, 0x40, 0x40);
}

QColor silver()
{
    return QColor(0xc0, 0xc0, 0xc0);
}

void drawBevel(QPainter &painter, const QRect &rect, const QColor &topLeft, const QColor &bottomRight, int width)
{
    const QRect r = rect;
    painter.fillRect(QRect(r.left(), r.top(), r.width() - width, width), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), width, r.height() - width), topLeft);
    // bottom() is the last row inside: for top 0, height 20 and width 2 it is 19, so the strip
    // covers rows 18 and 19.
    painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), bottomRight);
    painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), bottomRight);
}

void drawBevel(QPainter &painter, const QRect &rect, bool raised, int width)
{
    drawBevel(painter, rect, raised ? highlight() : shadow(), raised ? shadow() : highlight(), width);
}

} // namespace Look

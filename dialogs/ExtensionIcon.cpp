// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExtensionIcon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>

// Strokes the chevrons on a grid of 16 by 16 units and lets one transform carry size, place and
// direction, so a single path serves each case. The palette and layout direction are read at each
// paint, and the orientation is the only state kept.
void ExtensionIcon::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State)
{
    const QPalette palette = QGuiApplication::palette();
    const QColor ink = palette.color(mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active,
                                     QPalette::WindowText);
    // two chevrons in a square in the middle of rect, pointing right (left
    // in a right-to-left layout) or down
    const qreal side = qMin(rect.width(), rect.height());
    const qreal unit = side / 16.0;
    QPainterPath path;
    for (const qreal at : {4.5, 9.0}) {
        path.moveTo(at, 4.5);
        path.lineTo(at + 3, 8);
        path.lineTo(at, 11.5);
    }
    QTransform place;
    place.translate(rect.x() + (rect.width() - side) / 2, rect.y() + (rect.height() - side) / 2);
    place.scale(unit, unit);
    if (m_orientation == Qt::Vertical) {
        // turned a quarter clockwise about the square's middle
        place.translate(16, 0);
        // The turn acts on the points before the shift above: the tip (7.5, 8) goes to (-8, 7.5),
        // then to (8, 7.5).
        place.rotate(90);
    } else if (QGuiApplication::layoutDirection() == Qt::RightToLeft) {
        place.translate(16, 0);
        place.scale(-1, 1);
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Width 1.5 at side 16; at side 8 it would be 0.75 and is held at 1.
    painter->setPen(QPen(ink, qMax(1.0, 1.5 * unit), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    // Mapping the path, not scaling the painter, keeps the pen's width from being scaled twice.
    painter->drawPath(place.map(path));
    painter->restore();
}

QIconEngine *ExtensionIcon::clone() const
{
    return new ExtensionIcon(m_orientation);
}

QString ExtensionIcon::key() const
{
    return QStringLiteral("ExtensionIcon");
}

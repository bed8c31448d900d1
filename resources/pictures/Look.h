#pragma once

#include <QColor>
#include <QFont>

class QPainter;
class QRect;

// The fonts, colours and bevels of the program's windows. Liberation Sans
// stands in for both Arial and "MS Sans Serif"; its metrics fit the fixed
// layouts.
namespace Look {

QFont font(int pixelSize, bool bold = false, bool italic = false);
// The windows' and dialogs' font: "MS Sans Serif" at 11 pixels.
QFont windowFont();

QColor buttonFace();
QColor highlight();
QColor shadow();
QColor darkShadow();
QColor silver();

// A 1-pixel frame along the rectangle's edges: topLeft on the top and left
// edges, bottomRight on the bottom and right ones.
void drawBevel(QPainter &painter, const QRect &rect, const QColor &topLeft, const QColor &bottomRight);
// A raised bevel (light above and left) or a lowered one.
void drawBevel(QPainter &painter, const QRect &rect, bool raised);

} // namespace Look

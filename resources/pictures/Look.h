// SPDX-License-Identifier: GPL-3.0-or-later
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

// Whether the desktop's palette is a dark one: the window colour is darker
// than mid grey.
bool darkDesktop();

// The faces and bevels of the main window. Under a light palette they are the
// classic greys; under a dark one they are drawn from the palette's window
// colour, so that the window sits well on a dark desktop.
QColor buttonFace();
QColor highlight();
QColor shadow();
QColor darkShadow();
// The board's grid lines, between its white cells.
QColor silver();

// A frame `width` pixels wide along the rectangle's inside: topLeft on the
// top and left edges, bottomRight on the bottom and right ones (which own
// the two corners where they meet).
void drawBevel(QPainter &painter, const QRect &rect, const QColor &topLeft, const QColor &bottomRight,
               int width = 1);
// A raised bevel (light above and left) or a lowered one.
void drawBevel(QPainter &painter, const QRect &rect, bool raised, int width = 1);

} // namespace Look

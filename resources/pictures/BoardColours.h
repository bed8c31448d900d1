// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

// The colours of the board's cells and lines, from the desktop's palette:
// its base colour (the colour of text fields, white on a light desktop) for
// the cells, so that a dark desktop gets a dark board, and lines that stand
// a little off them. A ball whose own rim stands off its cell by less than
// 3:1 gets a halo that does.
namespace BoardColours {

// The cells: the palette's base colour.
QColor cell();
// The grid lines between them: the classic silver on a light board, a
// lighter shade of the cell on a dark one.
QColor grid();
// The keyboard cursor's frame: clearly apart from the cell and the lines.
QColor cursor();

// The relative luminance of a colour (sRGB, 0 black to 1 white) and the
// contrast ratio of two colours (1 to 21), as accessibility guidelines
// reckon them.
double luminance(const QColor &c);
double contrast(const QColor &a, const QColor &b);

// The least contrast a ball's outer edge keeps with its cell.
inline constexpr double LeastBallContrast = 3.0;
// The halo drawn around a ball whose rim colour stands off the cell by less
// than that: light on a dark cell, dark on a light one; an invalid colour
// when the rim stands off well enough alone.
QColor halo(const QColor &rim, const QColor &cell);

} // namespace BoardColours

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

// Where the main window goes at start-up, from the stored "Left" and "Top"
// (any integers, however far off): the stored place when the whole window
// lies within one of the screens' areas; otherwise the nearest place at which
// it lies wholly within the screen that shows most of it, or within primary
// when no screen shows any of it. A window larger than its screen keeps its
// top left corner on the screen.
QPoint windowPositionOnScreen(QPoint stored, QSize window, const QList<QRect> &screens,
                              const QRect &primary);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>
#include <QSize>

class BevelPanel;
class BoardView;
class QWidget;
class StatusPanels;

// The main window's client area at any size: the layout of the board setup
// at its own size (310 x 219 for a board of 6 or more columns and rows, 215
// wide below 6 columns, 124 high below 6 rows, wider by what the status
// column's texts need beyond its 91 pixels) scaled by the largest zoom that
// fits the area, never below 1, and centred in it. The board area and the
// status column keep their proportions at every zoom; right to left the
// column stands on the board's left.
class WindowLayout
{
public:
    // The client area's size at x1 for a board of cols x rows, its status
    // column columnExtra pixels wider than its own.
    static QSize ownSize(int cols, int rows, int columnExtra = 0);
    // The largest zoom at which a layout of that own size fits the client
    // area; 1 at the least.
    static qreal zoomToFill(const QSize &client, const QSize &own);
    // The zoom for the client area when the window has zoom now: that zoom
    // while its layout fits the area and the zoom to fill it lies within a
    // pixel of it (a client area rounded to whole pixels), the zoom to fill
    // it otherwise.
    static qreal keptZoom(const QSize &client, const QSize &own, qreal zoom);
    // Where the scaled layout stands in the client area: centred, own x
    // zoom rounded.
    static QRect placed(const QSize &client, const QSize &own, qreal zoom);
    // The zoom a first start picks among the presets for a screen whose
    // available area is that: the largest at which a window of window1
    // (its size at x1, menu bar included) takes at most 60 % of the height
    // and fits the width; the first preset at the least.
    static qreal firstZoom(const QSize &available, const QSize &window1, const QList<qreal> &presets);
    // The preset one step up or down from zoom (the next larger, or the
    // next smaller, when zoom lies between two); zoom itself at the ends.
    static qreal presetStep(qreal zoom, int step, const QList<qreal> &presets);

    // Lays the board area, its board view and the status column out in the
    // block at that zoom; the views must have the zoom already.
    static void arrange(const QRect &block, qreal zoom, BevelPanel *boardArea, BoardView *board,
                        StatusPanels *panels);
};

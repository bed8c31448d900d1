// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowLayout.h"

#include "BevelPanel.h"
#include "BoardView.h"
#include "StatusPanels.h"

#include <algorithm>
#include <cmath>

// Turns the board setup and the client area's size into a zoom and widget positions. The size at
// x1 gives the zoom, the zoom gives the block centred in the client area, and arrange divides that
// block between the board and the status column. No state is kept here: the caller holds the
// current zoom and passes it in.
QSize WindowLayout::ownSize(int cols, int rows, int columnExtra)
{
    return QSize((cols >= 6 ? 310 : 215) + columnExtra, rows >= 6 ? 219 : 124);
}

qreal WindowLayout::zoomToFill(const QSize &client, const QSize &own)
{
    if (own.isEmpty())
        return 1;
    // The tighter side decides: 310 x 219 in 500 x 400 gives 1.612 from the width, not 1.826 from
    // the height.
    const qreal zoom = std::min(qreal(client.width()) / own.width(), qreal(client.height()) / own.height());
    // in thousandths, rounded down: the scaled layout never passes the area
    const qreal snapped = std::floor(zoom * 1000 + 1e-6) / 1000;
    return std::max<qreal>(1, snapped);
}

qreal WindowLayout::keptZoom(const QSize &client, const QSize &own, qreal zoom)
{
    const qreal filling = zoomToFill(client, own);
    const QSize block(qRound(own.width() * zoom), qRound(own.height() * zoom));
    const bool fits = block.width() <= client.width() && block.height() <= client.height();
    // The longer side turns the zoom difference into pixels. At 1.25, 310 x 219 rounds to 388 x
    // 274, which fills at 1.251; that is 0.31 pixels off, so 1.25 stays instead of drifting.
    if (fits && std::abs(filling - zoom) * std::max(own.width(), own.height()) < 1)
        return zoom;
    return filling;
}

QRect WindowLayout::placed(const QSize &client, const QSize &own, qreal zoom)
{
    const QSize block(qRound(own.width() * zoom), qRound(own.height() * zoom));
    // A block larger than the area starts at 0 and runs over the right or bottom edge.
    return QRect(QPoint(std::max(0, (client.width() - block.width()) / 2),
                        std::max(0, (client.height() - block.height()) / 2)),
                 block);
}

qreal WindowLayout::firstZoom(const QSize &available, const QSize &window1, const QList<qreal> &presets)
{
    qreal chosen = presets.isEmpty() ? 1 : presets.first();
    for (qreal z : presets)
        if (window1.height() * z <= available.height() * 0.6 && window1.width() * z <= available.width())
            chosen = std::max(chosen, z);
    return chosen;
}

qreal WindowLayout::presetStep(qreal zoom, int step, const QList<qreal> &presets)
{
    if (step > 0) {
        // Needs presets in ascending order; the tolerance keeps a zoom equal to a preset from
        // finding itself.
        for (qreal z : presets)
            if (z > zoom + 1e-6)
                return z;
    } else if (step < 0) {
        for (auto it = presets.crbegin(); it != presets.crend(); ++it)
            if (*it < zoom - 1e-6)
                return *it;
    }
    return zoom;
}

void WindowLayout::arrange(const QRect &block, qreal zoom, BevelPanel *boardArea, BoardView *board,
                           StatusPanels *panels)
{
    const int column = panels->columnWidth(zoom);
    // the panels' column stands after the board in the reading direction:
    // on its left right to left (the board keeps its columns, A on the left)
    const bool mirrored = panels->layoutDirection() == Qt::RightToLeft;
    const int boardLeft = mirrored ? block.x() + column : block.x();
    // Set before the board view is centred, which reads this new size.
    boardArea->setGeometry(boardLeft, block.y(), block.width() - column, block.height());
    panels->setGeometry(mirrored ? block.x() : block.x() + block.width() - column, block.y(), column, block.height());
    // the board view is centred in the board area
    board->move((boardArea->width() - board->width()) / 2, (boardArea->height() - board->height()) / 2);
}

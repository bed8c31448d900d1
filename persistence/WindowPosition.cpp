// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPosition.h"

#include <algorithm>
#include <cstdint>

namespace {

// Edges in 64 bits: a stored place near the end of the integers plus the
// window's size does not fit in 32.
struct Box
{
    int64_t left, top, right, bottom; // right and bottom lie just outside

    Box(int64_t x, int64_t y, int64_t w, int64_t h) : left(x), top(y), right(x + w), bottom(y + h) {}
    explicit Box(const QRect &r) : Box(r.x(), r.y(), r.width(), r.height()) {}

    bool contains(const Box &o) const
    {
        return o.left >= left && o.top >= top && o.right <= right && o.bottom <= bottom;
    }
    int64_t overlap(const Box &o) const
    {
        const int64_t w = std::min(right, o.right) - std::max(left, o.left);
        const int64_t h = std::min(bottom, o.bottom) - std::max(top, o.top);
        return w > 0 && h > 0 ? w * h : 0;
    }
};

// The start within [low, high) nearest to wanted at which a length fits,
// or low when it does not fit at all.
int64_t fitWithin(int64_t wanted, int64_t length, int64_t low, int64_t high)
{
    return std::max(low, std::min(wanted, high - length));
}

} // namespace

QPoint windowPositionOnScreen(QPoint stored, QSize window, const QList<QRect> &screens, const QRect &primary)
{
    const Box wanted(stored.x(), stored.y(), std::max(window.width(), 0), std::max(window.height(), 0));
    const QRect *best = nullptr;
    int64_t bestOverlap = 0;
    for (const QRect &screen : screens) {
        const Box area(screen);
        if (area.contains(wanted))
            return stored;
        const int64_t shown = area.overlap(wanted);
        if (shown > bestOverlap) {
            bestOverlap = shown;
            best = &screen;
        }
    }
    const Box area(best ? *best : primary);
    return QPoint(static_cast<int>(fitWithin(wanted.left, wanted.right - wanted.left, area.left, area.right)),
                  static_cast<int>(fitWithin(wanted.top, wanted.bottom - wanted.top, area.top, area.bottom)));
}

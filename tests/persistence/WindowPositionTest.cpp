// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowPosition.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

const QSize kWindow(316, 265);
const QRect kScreen(0, 0, 1920, 1080);
const QRect kRight(1920, 0, 1280, 1024);

struct Case
{
    const char *rule;
    QPoint stored;
    QList<QRect> screens;
    QPoint placed;
};

// A stored place that shows the whole window stays; any other, however far
// beyond the integers' ends, brings the window wholly onto a screen.
TEST(WindowPosition, WindowLandsWhollyOnAScreen)
{
    const Case cases[] = {
        {"on the screen", {100, 40}, {kScreen}, {100, 40}},
        {"in the corner", {1920 - 316, 1080 - 265}, {kScreen}, {1604, 815}},
        {"largest integers", {INT_MAX, INT_MAX}, {kScreen}, {1604, 815}},
        {"smallest integers", {INT_MIN, INT_MIN}, {kScreen}, {0, 0}},
        {"largest left, smallest top", {INT_MAX - 10, INT_MIN + 3}, {kScreen}, {1604, 0}},
        {"half off the right edge", {1800, 500}, {kScreen}, {1604, 500}},
        {"one pixel too high", {10, -1}, {kScreen}, {10, 0}},
        {"on the second screen", {2000, 100}, {kScreen, kRight}, {2000, 100}},
        {"across two screens, mostly the second", {1800, 100}, {kScreen, kRight}, {1920, 100}},
        {"across two screens, mostly the first", {1700, 100}, {kScreen, kRight}, {1604, 100}},
        {"off every screen", {-5000, 200}, {kRight}, {0, 200}},
    };
    for (const Case &c : cases) {
        const QPoint placed = windowPositionOnScreen(c.stored, kWindow, c.screens, kScreen);
        EXPECT_EQ(placed, c.placed) << c.rule;
    }
}

// A window larger than its screen keeps its top left corner on it.
TEST(WindowPosition, WindowLargerThanTheScreen)
{
    const QRect small(0, 0, 200, 100);
    EXPECT_EQ(windowPositionOnScreen(QPoint(INT_MAX, 50), kWindow, {small}, small), QPoint(0, 0));
    EXPECT_EQ(windowPositionOnScreen(QPoint(-3, -3), kWindow, {}, small), QPoint(0, 0));
}

} // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QRect>

class QWidget;

// The program's size (Options > Size) for its windows beyond the main
// window: the drop-down menus, the dialogs, the message boxes, the help and
// the file dialogs. The main window sets the size; each window takes it as it
// opens. A window at a zoom has its style's sizes (frames, margins, arrows,
// icons) and its fonts that many times as large; at 1 it is exactly as
// without a zoom.
class WindowZoom
{
public:
    // The zoom every window of the program follows: 1 until the main window
    // sets another.
    static qreal program();
    static void setProgram(qreal zoom);

    // The zoom a widget is drawn at: that of the nearest of it and its
    // parents that follows one (apply, scaleFixedLayout); 1 otherwise.
    static qreal of(const QWidget *widget);

    // The font that the window of the widget has at zoom 1.
    static QFont fontAtOwnSize(const QWidget *widget);
    // The widget's own font at zoom 1: the one set for it, or its window's.
    static QFont ownFont(const QWidget *widget);

    // A window that lays itself out (a menu, a message box, the help, a file
    // dialog): the style's sizes and the font it has at zoom 1 (its own, or
    // the one it inherits) times zoom. At 1 it gets that font back.
    static void apply(QWidget *window, qreal zoom);

    // A window laid out at fixed places (the dialogs): every control placed
    // in it, its own font and the window's client size at zoom times the
    // layout's own, which is taken from the window the first time; bevels
    // zoom wide (whole pixels), single-line labels still grow to fit their
    // text. Controls laid out by their parents (the parts of a combo box, a
    // text box, an up-down) follow their parents.
    static void scaleFixedLayout(QWidget *window, const QSize &clientSize, qreal zoom);

    // A font's pixel size at zoom, rounded down (16 for 11 at x1.5).
    static int fontPixels(int pixels, qreal zoom);
    // A length of the layout at zoom, rounded; a rectangle by its edges, so
    // that neighbours stay neighbours.
    static int scaled(int length, qreal zoom);
    static QRect scaled(const QRect &r, qreal zoom);
};

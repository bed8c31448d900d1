// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialogButtonBox>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QSize>

#include <map>
#include <vector>

class QAbstractButton;
class QWidget;

// The layout of a window whose controls stand at places of their own (the
// dialogs). As built, in English and at its own size, every control stands
// exactly where it was placed. A text that needs more room than its place
// leaves (a longer translation) moves what lies beyond it along, in its row
// and in every row below and above, so that columns stay columns, and widens
// or heightens the boxes and the window that hold it; nothing is clipped. A
// right-to-left layout mirrors the whole: labels, boxes and buttons.
//
// The buttons of the row at the window's foot stand at its far edge in the
// order that the platform's button boxes give their roles (OK before Cancel
// on most desktops, after it on GNOME), mirrored with the rest.
//
// The window is not owned; its controls must exist when the layout first
// runs and stand where they were built then.
class GrowingLayout
{
public:
    explicit GrowingLayout(QWidget *window);

    // The property, true or false, of a control that the layout has placed:
    // whether it stands mirrored right to left.
    static const char *const MirroredProperty;
    // The room a single-line text keeps before a box or a button on its
    // right, at the window's own size.
    static constexpr int LabelGap = 3;

    // A button of the row at the window's foot, with its role in a button box.
    void addRowButton(QAbstractButton *button, QDialogButtonBox::ButtonRole role);

    // Takes the places the controls were built at, the first time only.
    void takeOwnPlaces();
    // Lays every control out for a window whose own client size is own, at
    // zoom (the controls have that zoom's fonts already), in the window's
    // layout direction: as at its own size, zoom times as large, the texts
    // measured in their fonts at the own size. Returns the client size the
    // window needs.
    QSize arrange(const QSize &own, qreal zoom);

private:
    // The row's buttons from left to right as a button box on this platform
    // lays them out in that direction.
    static QList<QAbstractButton *> platformOrder(const QList<QPair<QAbstractButton *, QDialogButtonBox::ButtonRole>> &buttons,
                                                  Qt::LayoutDirection direction);

    struct Item
    {
        QPointer<QWidget> widget;
        int parent = -1; // index of the item that holds it; -1 for the window
        QRect own;       // as built, in its parent
        QRect design;    // as built, in the window
        QRect placed;    // at the window's own size, in the window
        bool rigid = false;
        bool rowButton = false;
    };

    // Room inserted before a coordinate: x or y at the zoom maps to x or y
    // plus every insertion at or before it.
    struct Insertions
    {
        std::map<int, int> at;
        int map(int position) const;
        void add(int position, int room) { at[position] += room; }
    };

    void collect(QWidget *container, int parent);
    // The right-hand or lower edge, at the zoom, that the item's content may
    // reach: the nearest neighbour in its band, or its parent's edge.
    struct Limit
    {
        int edge = 0;  // where room inserted moves the neighbour along
        int touch = 0; // how far the text may run over it
    };
    Limit limitRight(int i, qreal zoom) const;
    int limitBelow(int i, const std::vector<QRect> &mapped) const;
    // The list or text box right on the left of a button, in its row, that
    // may give it room; -1 for none.
    int lenderFor(int i) const;
    // How far a text may move back into free room on its left, two pixels at most.
    int slideRoom(int i, qreal zoom) const;
    int parentRight(int i) const;
    int parentBottom(int i) const;
    std::vector<QRect> mappedRects(const Insertions &x, const Insertions &y) const;
    // Lays every control out at the window's own size (placed); returns the
    // client size there.
    QSize arrangeAtOwnSize(const QSize &own);
    // The narrowest gap between the row's buttons as built, at the zoom.
    int rowGap(const QList<int> &row) const;
    // The right-hand edge of the window's controls outside the row.
    int contentRight() const;
    // The row at the window's right-hand edge, in the platform's order.
    void placeRow(const QList<int> &row, const std::vector<int> &needs, std::vector<QRect> &placed,
                  int windowWidth) const;

    QWidget *m_window;
    std::vector<Item> m_items;
    QList<QPair<QAbstractButton *, QDialogButtonBox::ButtonRole>> m_row;
    QSize m_windowDesign;
    bool m_taken = false;
};

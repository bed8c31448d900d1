// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "UnselectableTable.h"

#include <QAccessibleWidget>
#include <QHash>

class BoardView;

// The board as assistive technology sees it: a table of BHeight rows and
// BWidth columns whose cells are named by what lies on them and where
// ("red D5", "D5" when empty, "red D5 selected" for the selected ball), with the
// selected ball selected and the keyboard cursor's cell focused. A cell's
// press action is a click on that cell.
//
// The cells are not widgets: their interfaces are made when first asked for,
// registered with Qt's cache so that they keep one identity on the bus, and
// deleted with the board's interface.
class BoardAccessible : public QAccessibleWidget, public UnselectableTable
{
public:
    explicit BoardAccessible(BoardView *board);
    ~BoardAccessible() override;

    QAccessible::Role role() const override { return QAccessible::Table; }
    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;
    void *interface_cast(QAccessible::InterfaceType t) override;

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface *> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int columnCount() const override;
    int rowCount() const override;
    void modelChange(QAccessibleTableModelChangeEvent *event) override;

    // The index of a cell among the table's children: row by row from the top.
    static int childIndex(const BoardView *board, int col, int row);

private:
    BoardView *board() const;

    // cell interfaces by col * 10 + row; a cell outside a shrunken board
    // stays registered and reports itself invalid
    mutable QHash<int, QAccessible::Id> m_cells;
};

// The factory that Qt asks for the interfaces of the board, of the
// announcer (a notification), of the status panels that hold it (a status
// bar) and of the best-results table; installed once at start.
QAccessibleInterface *quorvelAccessibleFactory(const QString &className, QObject *object);
void installAccessibleFactory();

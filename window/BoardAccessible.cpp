// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardAccessible.h"

#include "BoardView.h"
#include "LineEditAccessible.h"
#include "SpinBoxAccessible.h"
#include "ResultsTable.h"
#include "SpokenNames.h"

#include <QKeySequence>
#include <QPointer>
#include <QWindow>

namespace {

// Shows the board to assistive technology as a table whose cells have no widgets of their own. The
// factory at the end makes a BoardAccessible for the board, which creates a cell object when one
// is first asked for, registers it with Qt and keeps its id until the destructor. A cell stores
// only its column and row and asks the board for everything else, so it follows each change of
// content and size without being told.
class BoardCellAccessible : public QAccessibleInterface,
                            public QAccessibleTableCellInterface,
                            public QAccessibleActionInterface
{
public:
    BoardCellAccessible(BoardView *board, int col, int row)
        : m_board(board)
        , m_col(col)
        , m_row(row)
    {
    }

    bool isValid() const override
    {
        // The pointer turns null when the board is destroyed. A cell in column 9 becomes invalid
        // when the board shrinks to 8 columns, and valid again when it grows back.
        return m_board && m_col < m_board->colCount() && m_row < m_board->rowCount();
    }
    // No QObject stands behind a cell; BoardAccessible::indexOfChild() recognises its cells by
    // their parent's object instead.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override
    {
        return m_board ? m_board->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface *parent() const override
    {
        return m_board ? QAccessible::queryAccessibleInterface(m_board.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        switch (t) {
        // the place is part of the name: one short text per cell; the other
        // cells of the cursor's row leave the row out, which a row read out
        // whole hears once, from the cursor's cell; and the cursor's cell
        // after a step of the keys says only what the step changed
        case QAccessible::Name: {
            // With the cursor at column 3, row 5, the cell at column 4, row 5 gets the short name
            // without its row, and the one at column 4, row 6 the full name.
            const int32_t code = m_board->cellCode(m_col, m_row);
            const bool selected = m_board->cellSelected(m_col, m_row);
            if (m_row == m_board->currentRow() && m_col != m_board->currentCol())
                return SpokenNames::besideCursor(code, m_col, selected);
            if (m_row == m_board->currentRow() && m_col == m_board->currentCol()) {
                switch (m_board->cursorStep()) {
                case BoardView::CursorStep::AlongRow: return SpokenNames::alongRow(code, m_col, selected);
                case BoardView::CursorStep::AlongColumn: return SpokenNames::alongColumn(code, m_row, selected);
                // Leaves the switch for the full name below, since after a jump both column and
                // row may be new.
                case BoardView::CursorStep::Jump: break;
                }
            }
            return SpokenNames::boardCell(code, m_col, m_row, selected);
        }
        default: return QString();
        }
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        if (!isValid())
            return QRect();
        const QRect r = m_board->cellRect(m_col, m_row);
        // cellRect() counts from the board's corner, but accessibility wants screen coordinates.
        // Only the corner is mapped; the size stays the same.
        return QRect(m_board->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        // Returns before the board is asked anything, because the pointer may be null here.
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        s.selectable = true;
        s.focused = m_board->hasFocus() && m_board->currentCol() == m_col && m_board->currentRow() == m_row;
        s.selected = m_board->cellSelected(m_col, m_row);
        s.disabled = !m_board->isEnabled();
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast matters: each base class has its own address within the object, and the caller
        // takes the void pointer for exactly the interface it asked for.
        if (t == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface *>(this);
        if (t == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface *>(this);
        return nullptr;
    }

    bool isSelected() const override { return isValid() && m_board->cellSelected(m_col, m_row); }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_col; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString &name) override
    {
        // A client may hold a cell for a long time and act on it after the board has shrunk or
        // gone.
        if (!isValid())
            return;
        if (name == pressAction())
            m_board->pressCell(m_col, m_row);
        else if (name == setFocusAction())
            m_board->focusCell(m_col, m_row);
    }
    QStringList keyBindingsForAction(const QString &name) const override
    {
        // Only pressing has keys to report; for the focus action the list is empty.
        if (name == pressAction())
            return {QKeySequence(Qt::Key_Return).toString(QKeySequence::NativeText),
                    QKeySequence(Qt::Key_Space).toString(QKeySequence::NativeText)};
        return {};
    }

private:
    QPointer<BoardView> m_board;
    int m_col;
    int m_row;
};

} // namespace

BoardAccessible::BoardAccessible(BoardView *board)
    : QAccessibleWidget(board, QAccessible::Table)
{
}

BoardAccessible::~BoardAccessible()
{
    // Registering gave the cells to Qt's cache, so they are deleted through their ids and not
    // directly.
    for (QAccessible::Id id : std::as_const(m_cells))
        QAccessible::deleteAccessibleInterface(id);
}

BoardView *BoardAccessible::board() const
{
    // The factory creates this class only for objects it was told are a BoardView, which the cast
    // relies on.
    return static_cast<BoardView *>(widget());
}

QString BoardAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    // no description: a screen reader says the rows and columns itself
    //: the board of cells, as a screen reader names it
    case QAccessible::Name: return BoardView::tr("Board");
    default: return QAccessibleWidget::text(t);
    }
}

int BoardAccessible::childIndex(const BoardView *board, int col, int row)
{
    // Counts row by row: with 9 columns, column 4 of row 2 is 2 * 9 + 4 = 22. child() turns 22
    // back into row 22 / 9 = 2 and column 22 % 9 = 4, so the two must change together.
    return row * board->colCount() + col;
}

int BoardAccessible::childCount() const
{
    return board()->colCount() * board()->rowCount();
}

QAccessibleInterface *BoardAccessible::child(int index) const
{
    const int cols = board()->colCount();
    // Also keeps the division below from a board without columns, where childCount() is 0 and
    // every index is refused.
    if (index < 0 || index >= childCount())
        return nullptr;
    return cellAt(index / cols, index % cols);
}

QAccessibleInterface *BoardAccessible::cellAt(int row, int column) const
{
    BoardView *view = board();
    if (row < 0 || column < 0 || row >= view->rowCount() || column >= view->colCount())
        return nullptr;
    // Unlike the child index, the key does not depend on the board's width, so a cell keeps it
    // when the size changes. Column 3, row 7 gives 37; keys stay distinct as long as rows run from
    // 0 to 9.
    const int key = column * 10 + row;
    const auto found = m_cells.constFind(key);
    if (found != m_cells.constEnd())
        return QAccessible::accessibleInterface(*found);
    auto *cell = new BoardCellAccessible(view, column, row);
    // From here on Qt owns the cell, and the map holds only its id for the next request.
    m_cells.insert(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int BoardAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // Turns away anything that is not a cell of this very board before its column and row are
    // read.
    if (!child || child->role() != QAccessible::Cell || child->parent() == nullptr
        || child->parent()->object() != board())
        return -1;
    // tableCellInterface() is not a const method, hence the cast; the cell is only read.
    auto *cell = const_cast<QAccessibleInterface *>(child)->tableCellInterface();
    if (!cell || !child->isValid())
        return -1;
    return childIndex(board(), cell->columnIndex(), cell->rowIndex());
}

QAccessibleInterface *BoardAccessible::childAt(int x, int y) const
{
    int col, row;
    if (!board()->cellAt(board()->mapFromGlobal(QPoint(x, y)), col, row))
        return nullptr;
    // The row comes first here, while the board's own methods and childIndex() take the column
    // first.
    return cellAt(row, col);
}

QAccessibleInterface *BoardAccessible::focusChild() const
{
    // Without the keyboard focus on the board no cell counts as focused, though the cursor keeps
    // its place.
    if (!board()->hasFocus())
        return nullptr;
    return cellAt(board()->currentRow(), board()->currentCol());
}

void *BoardAccessible::interface_cast(QAccessible::InterfaceType t)
{
    if (t == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    // Everything else goes to the base class, which keeps the interfaces a widget has anyway.
    return QAccessibleWidget::interface_cast(t);
}

int BoardAccessible::selectedCellCount() const
{
    return selectedCells().size();
}

QList<QAccessibleInterface *> BoardAccessible::selectedCells() const
{
    // Stops at the first selected cell, so the list holds one cell at most and selectedCellCount()
    // gives 0 or 1.
    for (int row = 0; row < board()->rowCount(); ++row)
        for (int col = 0; col < board()->colCount(); ++col)
            if (board()->cellSelected(col, row))
                return {cellAt(row, col)};
    return {};
}

QString BoardAccessible::columnDescription(int column) const
{
    // the columns are lettered as in the cells' names
    return SpokenNames::column(column);
}

QString BoardAccessible::rowDescription(int row) const
{
    // Rows count from 0 in the code and from 1 for the listener.
    return QString::number(row + 1);
}

int BoardAccessible::columnCount() const
{
    return board()->colCount();
}

int BoardAccessible::rowCount() const
{
    return board()->rowCount();
}

void BoardAccessible::modelChange(QAccessibleTableModelChangeEvent *)
{
    // the cells look their size and content up when asked: nothing is kept
    // that a new size could make wrong
}

QAccessibleInterface *quorvelAccessibleFactory(const QString &className, QObject *object)
{
    // The casts below need a widget. A null result tells Qt that this factory has nothing for the
    // class, and Qt looks further.
    if (!object || !object->isWidgetType())
        return nullptr;
    if (className == QLatin1String("BoardView"))
        return new BoardAccessible(static_cast<BoardView *>(object));
    if (className == QLatin1String("Announcer"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Notification);
    // the score, the best result, the place and the next balls, as a
    // window's status bar: a screen reader reads them with its status bar
    // command, and says the announcements inside it without calling each
    // one a notification
    if (className == QLatin1String("StatusPanels"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::StatusBar);
    // Each of these helpers is asked in turn, and a null answer passes the object on to the next.
    if (QAccessibleInterface *edit = LineEditAccessible::create(className, object))
        return edit;
    if (QAccessibleInterface *spin = SpinBoxAccessible::create(className, object))
        return spin;
    return resultsTableAccessible(className, object);
}

void installAccessibleFactory()
{
    // The flag lasts as long as the process, so repeated calls install the factory once.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(quorvelAccessibleFactory);
}

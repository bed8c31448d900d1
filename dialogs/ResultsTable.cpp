// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultsTable.h"

#include "UnselectableTable.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QWindow>

// Presents the labels and name boxes of three result rows to assistive technology as a table of
// read-only cells. The widget stores only pointers to the row widgets, so a cell's text and
// position are read from them at the moment of asking, and those pointers must stay valid for as
// long as the table is queried. The function at the end makes the table's accessible interface,
// which builds each cell on first request, keeps its id and deletes it along with itself. Cells
// reach the widget through a guarded pointer, so a cell that outlives it reports itself invalid.
ResultsTable::ResultsTable(const std::array<Row, 3> &rows, QWidget *parent)
    : QWidget(parent)
    , m_rows(rows)
{
    setObjectName(QStringLiteral("resultsTable"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    //: the table of the best results, as a screen reader names it
    setAccessibleName(tr("Best results"));
}

// The row is used as an index without a check, so callers must keep it within 0 to 2. A column
// other than 0 or 1 falls through to the score.
QString ResultsTable::cellText(int row, int column) const
{
    const Row &r = m_rows[row];
    switch (column) {
    case 0: return r.place->text();
    case 1: return r.name->text();
    default: return r.score->text();
    }
}

QRect ResultsTable::cellRect(int row, int column) const
{
    const Row &r = m_rows[row];
    // The casts bring the label and line edit pointers to one common type, which the conditional
    // expression needs.
    const QWidget *w = column == 0 ? static_cast<QWidget *>(r.place)
                                   : column == 1 ? static_cast<QWidget *>(r.name) : static_cast<QWidget *>(r.score);
    // Accessibility clients expect screen coordinates, so the widget's own corner is mapped to the
    // screen and its size is taken unchanged.
    return QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
}

QString ResultsTable::columnTitle(int column)
{
    switch (column) {
    //: a column's title in the table of the best results, as a screen reader says it: the place, 1 to 3
    case 0: return tr("Place");
    //: a column's title in the table of the best results, as a screen reader says it: the player's name
    case 1: return tr("Name");
    //: a column's title in the table of the best results, as a screen reader says it: the points
    default: return tr("Score");
    }
}

namespace {

// Must match the length of the row array in the widget, since cellAt checks against it before a
// cell indexes that array.
constexpr int Rows = 3;
constexpr int Columns = 3;

// One cell of the table. No QObject stands behind it, so Qt cannot tie its lifetime to one; the
// table's interface registers it and deletes it by id.
class ResultCell : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    ResultCell(ResultsTable *table, int row, int column)
        : m_table(table)
        , m_row(row)
        , m_column(column)
    {
    }

    bool isValid() const override { return !m_table.isNull(); }
    QObject *object() const override { return nullptr; }
    // The native handle belongs to the top-level window, and is null until that window has been
    // created.
    QWindow *window() const override { return m_table ? m_table->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        // Asks Qt for the widget's registered interface instead of storing a pointer to it, so
        // parent() and table() give the same object.
        return m_table ? QAccessible::queryAccessibleInterface(m_table.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!m_table)
            return QString();
        if (t == QAccessible::Name)
            return m_table->cellText(m_row, m_column);
        // The column title is given as the cell's description because the header lists below are
        // empty. Row 0, column 2 thus has the score as its name and the word for "Score" as its
        // description.
        if (t == QAccessible::Description)
            return ResultsTable::columnTitle(m_column);
        return QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override
    {
        return m_table ? m_table->cellRect(m_row, m_column) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        s.invalid = m_table.isNull();
        return s;
    }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        // The cast matters: with two base classes, the table cell part lies at a different address
        // from the object's start, and the caller gets only a bare void pointer.
        return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface *>(this) : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    // Becomes null by itself when the widget is destroyed, which is what isValid and the other
    // null checks rely on.
    QPointer<ResultsTable> m_table;
    int m_row;
    int m_column;
};

class ResultsTableAccessible : public QAccessibleWidget, public UnselectableTable
{
public:
    explicit ResultsTableAccessible(ResultsTable *table)
        : QAccessibleWidget(table, QAccessible::Table)
    {
    }
    ~ResultsTableAccessible() override
    {
        // The cells have no QObject whose destruction would remove them from Qt's registry, so
        // they are deleted here.
        for (QAccessible::Id id : std::as_const(m_cells))
            QAccessible::deleteAccessibleInterface(id);
    }

    QRect rect() const override
    {
        auto *table = static_cast<ResultsTable *>(widget());
        // The widget's own geometry says nothing about where the rows show, so the area is the
        // union of the first cell, top left, and the last, bottom right.
        return table->cellRect(0, 0).united(table->cellRect(Rows - 1, Columns - 1));
    }
    int childCount() const override { return Rows * Columns; }
    QAccessibleInterface *child(int index) const override
    {
        // Children are numbered row by row: index 5 gives row 5 / 3 = 1 and column 5 % 3 = 2.
        return index >= 0 && index < Rows * Columns ? cellAt(index / Columns, index % Columns) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Only cells already handed out can be found, as those are the ones in the hash; an
        // unknown interface gives -1.
        for (auto it = m_cells.constBegin(); it != m_cells.constEnd(); ++it)
            if (QAccessible::accessibleInterface(it.value()) == child)
                return it.key();
        return -1;
    }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (row < 0 || column < 0 || row >= Rows || column >= Columns)
            return nullptr;
        // The inverse of the split in child(): row 1, column 2 gives 1 * 3 + 2 = 5. Both must
        // number cells alike, because indexOfChild returns this key.
        const int index = row * Columns + column;
        const auto found = m_cells.constFind(index);
        if (found != m_cells.constEnd())
            return QAccessible::accessibleInterface(*found);
        auto *cell = new ResultCell(static_cast<ResultsTable *>(widget()), row, column);
        // Registering passes the cell to Qt's registry and yields the id, so later requests return
        // this same object.
        m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override { return ResultsTable::columnTitle(column); }
    QString rowDescription(int row) const override { return QString::number(row + 1); }
    int columnCount() const override { return Columns; }
    int rowCount() const override { return Rows; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    // Maps a child index to the id of its registered cell. It is mutable because the const cellAt
    // fills it on demand.
    mutable QHash<int, QAccessible::Id> m_cells;
};

} // namespace

QAccessibleInterface *resultsTableAccessible(const QString &className, QObject *object)
{
    // The name is compared before the static cast, which rests on it. Returning null for other
    // objects leaves them to other factories.
    if (className == QLatin1String("ResultsTable") && object && object->isWidgetType())
        return new ResultsTableAccessible(static_cast<ResultsTable *>(object));
    return nullptr;
}

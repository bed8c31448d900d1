// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <array>

class QAccessibleInterface;
class QLabel;
class QLineEdit;

// The best-results rows as assistive technology reads them: a table of
// three rows (the places) and three columns (place, name, score) whose cells
// say what the row's labels and name box show, where they show it. It takes
// no room and no input: the rows stay what the player sees and types into.
class ResultsTable : public QWidget
{
    Q_OBJECT

public:
    struct Row
    {
        QLabel *place;
        QLineEdit *name;
        QLabel *score;
    };

    ResultsTable(const std::array<Row, 3> &rows, QWidget *parent);

    // The text of a cell: row 0 to 2, column 0 (place), 1 (name) or 2 (score).
    QString cellText(int row, int column) const;
    // Where the cell shows, on the screen.
    QRect cellRect(int row, int column) const;
    static QString columnTitle(int column);

private:
    std::array<Row, 3> m_rows;
};

// The interface of the table, for the program's accessibility factory;
// nullptr for any other object.
QAccessibleInterface *resultsTableAccessible(const QString &className, QObject *object);

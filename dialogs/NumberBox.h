// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

// A number box: a line edit that holds a whole number within limits that can
// change. The value is always within the limits; a value brought to a bound
// is shown so. A number the player types counts once the text is a whole
// number within the limits; until then the last valid value stands, and the
// box shows that value again when it loses the focus.
class NumberBox : public QLineEdit
{
    Q_OBJECT

public:
    NumberBox(int minimum, int maximum, int value, QWidget *parent = nullptr);

    int value() const { return m_value; }
    int minimum() const { return m_min; }
    int maximum() const { return m_max; }

    // Sets the value brought within the limits and shows it.
    void setValue(int value);
    // Sets the limits (maximum below minimum is taken as the minimum). A value
    // outside them goes to the nearest bound and is shown; a value within
    // them is left alone, and so is the text the player is typing.
    void setRange(int minimum, int maximum);
    // Steps the value by the given count, stopping at the limits.
    void stepBy(int steps);

    // The whole number that text stands for, when it is one.
    static bool parseWhole(const QString &text, int &number);

signals:
    // The player typed in the box; the value has been taken when it was valid.
    void typed();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    void onTextEdited(const QString &text);
    void showValue();

    int m_min;
    int m_max;
    int m_value;
};

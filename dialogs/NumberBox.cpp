// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberBox.h"

#include <QFocusEvent>

#include <algorithm>

NumberBox::NumberBox(int minimum, int maximum, int value, QWidget *parent)
    : QLineEdit(parent), m_min(minimum), m_max(std::max(minimum, maximum)), m_value(minimum)
{
    setValue(value);
    connect(this, &QLineEdit::textEdited, this, &NumberBox::onTextEdited);
}

void NumberBox::setValue(int value)
{
    m_value = std::clamp(value, m_min, m_max);
    showValue();
}

// Lowering the limits to 1 to 48 while the value is 80 makes it 48 and shows it. typed is not
// emitted, so the owner is not told of the change.
void NumberBox::setRange(int minimum, int maximum)
{
    m_min = minimum;
    m_max = std::max(minimum, maximum);
    const int clamped = std::clamp(m_value, m_min, m_max);
    if (clamped != m_value)
        setValue(clamped);
}

void NumberBox::stepBy(int steps)
{
    // widened so that a large step cannot overflow before the clamp
    const long long target = static_cast<long long>(m_value) + steps;
    setValue(static_cast<int>(std::clamp<long long>(target, m_min, m_max)));
}

bool NumberBox::parseWhole(const QString &text, int &number)
{
    const QString t = text.trimmed();
    int digitsFrom = 0;
    if (t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')))
        digitsFrom = 1;
    // At most 9 digits, so toInt cannot overflow: 999999999 still fits an int. A lone sign or an
    // empty text is refused, and number is then left untouched.
    if (t.size() == digitsFrom || t.size() - digitsFrom > 9)
        return false;
    for (int i = digitsFrom; i < t.size(); ++i) {
        if (t.at(i) < QLatin1Char('0') || t.at(i) > QLatin1Char('9'))
            return false;
    }
    number = t.toInt();
    return true;
}

// With limits 5 to 20, typing "1" keeps the old value and going on to "12" makes it 12. typed is
// emitted in both cases, so a listener must read value() and not assume that it changed.
void NumberBox::onTextEdited(const QString &text)
{
    int number = 0;
    if (parseWhole(text, number) && number >= m_min && number <= m_max)
        m_value = number;
    emit typed();
}

void NumberBox::focusOutEvent(QFocusEvent *event)
{
    // a number left half typed or out of range does not count: show the one that does
    if (text() != QString::number(m_value))
        showValue();
    QLineEdit::focusOutEvent(event);
}

void NumberBox::showValue()
{
    setText(QString::number(m_value));
}

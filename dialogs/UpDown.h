// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class NumberBox;
class QToolButton;

// A pair of small arrows attached to a number box: each click steps the box's
// value by one, stopping at its limits (no wrap-around), then reports
// clicked(). The Up and Down keys in the box click the arrows too. The arrows
// never take the keyboard focus.
class UpDown : public QWidget
{
    Q_OBJECT

public:
    // The box is not owned; it must outlive the arrows (both are children of
    // the same dialog).
    UpDown(NumberBox *buddy, QWidget *parent = nullptr);

    NumberBox *buddy() const { return m_buddy; }
    QToolButton *upArrow() const { return m_up; }
    QToolButton *downArrow() const { return m_down; }

signals:
    void clicked();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void step(int by);

    NumberBox *m_buddy;
    QToolButton *m_up;
    QToolButton *m_down;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#include "UpDown.h"

#include "NumberBox.h"

#include <QKeyEvent>
#include <QToolButton>

namespace {
QToolButton *makeArrow(Qt::ArrowType type, QWidget *parent)
{
    auto *arrow = new QToolButton(parent);
    arrow->setArrowType(type);
    arrow->setFocusPolicy(Qt::NoFocus);
    // An arrow held down repeats its clicked signal, and so keeps stepping the box.
    arrow->setAutoRepeat(true);
    arrow->setAutoRaise(false);
    return arrow;
}
}

UpDown::UpDown(NumberBox *buddy, QWidget *parent)
    : QWidget(parent), m_buddy(buddy), m_up(makeArrow(Qt::UpArrow, this)), m_down(makeArrow(Qt::DownArrow, this))
{
    setFocusPolicy(Qt::NoFocus);
    connect(m_up, &QToolButton::clicked, this, [this] { step(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { step(-1); });
    // The filter sees a key press before the box does.
    m_buddy->installEventFilter(this);
}

bool UpDown::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_buddy && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // With a modifier, as in Shift+Up, the key goes on to the box. Returning true below keeps
        // the box from handling a plain arrow key as well.
        if (key->modifiers() == Qt::NoModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            step(key->key() == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void UpDown::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // An odd height gives the upper arrow the extra pixel: 21 splits into 11 and 10.
    const int upHeight = (height() + 1) / 2;
    m_up->setGeometry(0, 0, width(), upHeight);
    m_down->setGeometry(0, upHeight, width(), height() - upHeight);
}

// The box changes first, so receivers of clicked() read the new value. The signal is sent even
// when the box was already at its limit.
void UpDown::step(int by)
{
    m_buddy->stepBy(by);
    emit clicked();
}

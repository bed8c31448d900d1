// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// Says a game event once to a screen reader: a move that found no way, the
// points of a line, the new balls, the end of a game. It takes no room on
// screen. Before Qt 6.8 assistive technology sees it as a notification
// whose name is the last message, shown anew for every message; from Qt 6.8
// the message is sent as an announcement alone, so that it is not said
// twice. Nothing is done while no assistive technology listens.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent = nullptr);

    void announce(const QString &message);
    // Says the last message again.
    void repeat();
    // The last message announced.
    QString lastMessage() const { return m_last; }

    // While a window closes and the focus goes back to the board, the
    // screen reader says the focused cell and would cut a message short:
    // messages are kept until release(), which says the last one kept.
    void hold();
    void release();
    bool held() const { return m_held; }

private:
    void send(const QString &message);

    QString m_last;
    QString m_kept;
    bool m_held = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

// Says a game event once to a screen reader: a move that found no way, the
// points of a line, the new balls, the end of a game. It takes no room on
// screen; assistive technology sees it as a notification whose name is the
// last message, shown anew for every message (where Qt can, the message is
// also sent as an announcement). Nothing is done while no assistive
// technology listens.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget *parent = nullptr);

    void announce(const QString &message);
};

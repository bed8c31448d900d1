// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <initializer_list>

class QSocketNotifier;

// The signals by which the desktop ends a program (SIGTERM at logout or from
// kill, SIGHUP when its terminal goes, SIGINT for Ctrl+C), turned into a Qt
// signal on the window's thread, so that the program closes as its window's
// close does and stores what the player changed.
//
// The handler only writes the signal's number into a pipe of its own (the
// one thing it may safely do); a socket notifier reads it on the event loop.
// One watcher at a time: the signals go back to their former handling when
// it is destroyed.
class ExitSignals : public QObject
{
    Q_OBJECT

public:
    explicit ExitSignals(std::initializer_list<int> signalNumbers, QObject *parent = nullptr);
    ~ExitSignals() override;

    // False when the pipe or a handler could not be set up; the signals
    // then keep their former handling.
    bool isWatching() const { return m_watching; }

signals:
    // One of the signals arrived (several in a row are told once each time
    // the event loop reads them).
    void received(int signalNumber);

private:
    void readPipe();

    int m_pipe[2] = {-1, -1};
    QSocketNotifier *m_notifier = nullptr;
    bool m_watching = false;
    int m_signals[8] = {};
    int m_count = 0;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>
#include <utility>
#include <vector>

class QWidget;
class SessionClock;

// Runs the engine's operations for the game session: counts the operations
// under way, holds the board commands and the window's close that come in
// meanwhile and carries them out once the operation has returned, holds the
// window's painting at AnimSpeed 0, and waits between an operation's steps
// (PaceDelay).
class OperationRunner : public QObject
{
    Q_OBJECT

public:
    enum class Held { Restart, Undo, Load, Save, Setup, Close };
    using Guard = std::function<bool(const std::function<void()> &)>;

    // The clock is not owned and must outlive the runner.
    explicit OperationRunner(SessionClock &clock, QObject *parent = nullptr);

    // window: whose painting is held; guard runs each held command; busy is
    // told when the first operation begins (true) and when the last returns
    // (false), also when it returns by a failure.
    void attach(QWidget *window, Guard guard, std::function<void(bool)> busy);

    // True while an engine operation is under way.
    bool busy() const { return m_busy > 0; }
    // Runs the operation op. holdPaint: its steps have no pause between
    // them, so the window paints what they changed in one go when it
    // returns (or before it waits for the player).
    void run(const std::function<void()> &op, bool holdPaint);
    // Carries out a board command now, or holds it (once) while an operation
    // runs.
    void boardCommand(Held command, const std::function<void()> &f);
    // The window has closed: held commands are dropped and none is run again.
    void shutDown();
    bool isShutDown() const { return m_shutDown; }

    // The wait between two steps of an operation.
    void pace(int ms);
    // True while the window's painting is held.
    bool holdingPaint() const { return m_holdPaint; }
    // Ends the hold: everything changed meanwhile is painted in one pass.
    void releasePainting();
    // Holds the painting again (after a dialog inside an operation).
    void holdPainting() { m_holdPaint = true; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void runHeldCommands();

    SessionClock &m_clock;
    QWidget *m_window = nullptr;
    Guard m_guard;
    std::function<void(bool)> m_busyChanged;
    int m_busy = 0;
    bool m_shutDown = false;
    bool m_holdPaint = false; // the window's update requests wait
    bool m_paintHeld = false; // and one of them is waiting
    std::vector<std::pair<Held, std::function<void()>>> m_held;
};

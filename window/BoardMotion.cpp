// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardMotion.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cstdlib>

// Turns the engine's cell redraws into timed movements without holding the game up. cellRedrawn
// compares a cell with the picture kept in m_shown and queues the difference; effectPlayed, settle
// or scoreShown then empties that queue into glides, fades, grows and rising points. The redraws
// of a step must therefore come before its Move effect. While movements or points are left, the
// timer drives advance, which drops the finished ones and emits what is to be painted.
BoardMotion::BoardMotion(QObject *parent)
    : QObject(parent)
{
    m_elapsed.start();
    m_frames.setTimerType(Qt::PreciseTimer);
    // one frame per refresh of the display
    const QScreen *screen = QGuiApplication::primaryScreen();
    // No screen, or a reported rate below 20, counts as 60 Hz: 1000 / 60 rounds to 17 ms. The
    // floor of 4 ms caps very fast displays.
    const qreal rate = screen && screen->refreshRate() >= 20 ? screen->refreshRate() : 60;
    m_frames.setInterval(std::max(4, qRound(1000 / rate)));
    connect(&m_frames, &QTimer::timeout, this, &BoardMotion::advance);
}

qint64 BoardMotion::now() const
{
    return m_clock ? m_clock() : m_elapsed.elapsed();
}

qreal BoardMotion::progress(qint64 start, int duration) const
{
    if (duration <= 0)
        return 1;
    return std::clamp(qreal(now() - start) / duration, qreal(0), qreal(1));
}

void BoardMotion::reset(const GameState &state)
{
    m_pending.clear();
    m_removed.clear();
    for (int c = 0; c < GameSetup::MaxSide; ++c)
        for (int r = 0; r < GameSetup::MaxSide; ++r)
            m_shown[c][r] = c < state.BWidth && r < state.BHeight ? shown(state.Board[c][r]) : 0;
    // a ball that grows or glides on where the new board has it goes on;
    // the rest ends with the board it belonged to
    m_movements.erase(std::remove_if(m_movements.begin(), m_movements.end(),
                                     [this](const Movement &m) {
                                         // m_shown already holds the new board here. A fade needs
                                         // its cell still empty; a glide or grow needs its own
                                         // colour there.
                                         const int32_t there = m_shown[m.col][m.row];
                                         return m.kind == Kind::Fade ? there != 0 : there != m.code;
                                     }),
                      m_movements.end());
}

void BoardMotion::endAll()
{
    // m_shown and m_lastScore stay, so later redraws are still compared with the old pictures
    // until reset is called.
    m_pending.clear();
    m_removed.clear();
    m_movements.clear();
    m_points.clear();
    m_frames.stop();
}

void BoardMotion::dropAt(int col, int row)
{
    m_movements.erase(std::remove_if(m_movements.begin(), m_movements.end(),
                                     [col, row](const Movement &m) { return m.col == col && m.row == row; }),
                      m_movements.end());
}

bool BoardMotion::cellRedrawn(int col, int row, int32_t code, int32_t animSpeed)
{
    if (col < 0 || row < 0 || col >= GameSetup::MaxSide || row >= GameSetup::MaxSide)
        return false;
    const int32_t before = m_shown[col][row];
    const int32_t after = shown(code);
    if (before == after)
        return false;
    m_shown[col][row] = after;
    // what moved in this cell before has been overtaken
    dropAt(col, row);
    // Queued even at speed 0, where nothing moves, because settle also learns from it which cells
    // lost a ball.
    m_pending.push_back(Change{col, row, before, after});
    return animSpeed > 0;
}

void BoardMotion::effectPlayed(Effect effect, int32_t animSpeed)
{
    if (effect == Effect::Move && m_pending.size() == 2) {
        const Change &left = m_pending[0];
        const Change &entered = m_pending[1];
        // The order counts: the cell left must be redrawn first. Code 1 going from (3,4) to (3,5)
        // queues 1 to 0, then 0 to 1, at distance 1. Any other pair is settled as removals and
        // puts.
        const bool step = left.before != 0 && left.after == 0 && entered.before == 0 && entered.after == left.before
            && std::abs(left.col - entered.col) + std::abs(left.row - entered.row) == 1;
        if (step) {
            // a new move (or its next step): points still to come are its own
            m_removed.clear();
            m_pending.clear();
            const int ms = glideMs(animSpeed);
            if (ms > 0) {
                m_movements.push_back(Movement{Kind::Glide, entered.col, entered.row, left.col, left.row, entered.after, now(), ms});
                startFrames();
            }
            return;
        }
    }
    settle(animSpeed);
}

void BoardMotion::settle(int32_t animSpeed)
{
    if (m_pending.empty())
        return;
    const int ms = fadeMs(animSpeed);
    // One start time for the whole batch keeps a removed line fading in unison.
    const qint64 at = now();
    for (const Change &c : m_pending) {
        if (c.after == 0) {
            m_removed.emplace_back(c.col, c.row);
            if (ms > 0)
                m_movements.push_back(Movement{Kind::Fade, c.col, c.row, c.col, c.row, c.before, at, ms});
        } else if (ms > 0) {
            m_movements.push_back(Movement{Kind::Grow, c.col, c.row, c.col, c.row, c.after, at, ms});
        }
    }
    m_pending.clear();
    if (ms > 0)
        startFrames();
}

void BoardMotion::scoreShown(int32_t score, int32_t animSpeed)
{
    // Removals still queued must reach m_removed before it is read below.
    settle(animSpeed);
    if (score > m_lastScore && !m_removed.empty()) {
        qreal col = 0;
        qreal row = 0;
        for (const auto &[c, r] : m_removed) {
            col += c + 0.5;
            row += r + 0.5;
        }
        // Cells (2,4) to (6,4) sum to 22.5 in both directions, so the points start at 4.5, 4.5,
        // the centre of the middle cell.
        const qreal n = qreal(m_removed.size());
        m_points.push_back(Points{score - m_lastScore, col / n, row / n, now(), pointsMs(animSpeed)});
        startFrames();
    }
    m_removed.clear();
    m_lastScore = score;
}

const BoardMotion::Movement *BoardMotion::showing(int col, int row) const
{
    for (const Movement &m : m_movements)
        if (m.kind != Kind::Fade && m.col == col && m.row == row)
            return &m;
    return nullptr;
}

void BoardMotion::startFrames()
{
    // Starting a running QTimer restarts its interval, which would put off the frame already due.
    if (!m_frames.isActive())
        m_frames.start();
}

void BoardMotion::advance()
{
    // everything is painted once more, those that end now at their end
    const std::vector<Movement> movements = m_movements;
    const std::vector<Points> points = m_points;
    const qint64 at = now();
    m_movements.erase(std::remove_if(m_movements.begin(), m_movements.end(),
                                     [at](const Movement &m) { return at - m.start >= m.duration; }),
                      m_movements.end());
    m_points.erase(std::remove_if(m_points.begin(), m_points.end(),
                                  [at](const Points &p) { return at - p.start >= p.duration; }),
                   m_points.end());
    // Stopped before the signal, so a movement begun by a receiver can start the timer again.
    if (!active())
        m_frames.stop();
    if (!movements.empty() || !points.empty())
        emit frame(movements, points);
}

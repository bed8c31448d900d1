// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EngineHooks.h"
#include "GameEngine.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

// What moves on the board between the game's pictures of it: the ball
// gliding from cell to cell, removed balls fading out, put balls growing in,
// and the points of a scoring move rising from its line.
//
// The game goes on exactly as before: the engine changes a cell, redraws it
// and pauses. This class keeps what each cell showed last, so that a redraw
// tells it what changed; the effect that follows tells a step of a moving
// ball (a ball leaving one cell and entering the next) from a put or a
// removal. Each movement lasts what the game's own pace gives it (a step its
// pause, a removal or a put two of its pauses), so that nothing is still
// gliding when the next step starts and nothing waits for a movement to end.
// At the fastest speed nothing moves.
//
// Times are in milliseconds on a monotonic clock, which tests may replace.
class BoardMotion : public QObject
{
    Q_OBJECT

public:
    enum class Kind { Glide, Fade, Grow };
    struct Movement
    {
        Kind kind;
        int col;     // where the ball is in the game (a glide's target)
        int row;
        int fromCol; // a glide's start
        int fromRow;
        int32_t code; // the ball's colour
        qint64 start;
        int duration;
    };
    // Points that rise from the middle of the removed balls; the middle is
    // in cells (0.5, 0.5 the centre of the top-left cell).
    struct Points
    {
        int32_t value;
        qreal col;
        qreal row;
        qint64 start;
        int duration;
    };

    explicit BoardMotion(QObject *parent = nullptr);

    // A step glides over its pause; a put or a removal over two of its pauses;
    // the points rise for 600 ms at the fastest speed, 1.2 s at the slowest.
    static int glideMs(int32_t animSpeed) { return 6 * animSpeed / 10; }
    static int fadeMs(int32_t animSpeed) { return animSpeed; }
    static int pointsMs(int32_t animSpeed) { return 600 + 6 * animSpeed; }

    // The board shown anew as a whole: what each cell shows is taken from
    // the state, and a movement that no longer fits its cell ends.
    void reset(const GameState &state);
    // Every movement and rising points end at once (another game takes the
    // board's place: nothing of this one goes on over it).
    void endAll();
    // A cell was redrawn and holds code now. Returns true when it changed in
    // a way that moves (its painting then waits for the movement to be
    // known, at the next paint or effect); false for a cell shown as it is.
    bool cellRedrawn(int col, int row, int32_t code, int32_t animSpeed);
    // The effect of the game event that just happened: a Move effect ends a
    // step of the moving ball.
    void effectPlayed(Effect effect, int32_t animSpeed);
    // The changes noted since the last effect become movements now (before
    // a paint).
    void settle(int32_t animSpeed);
    // The score shown now; a score raised by a move that removed balls rises
    // from them.
    void scoreShown(int32_t score, int32_t animSpeed);

    const std::vector<Movement> &movements() const { return m_movements; }
    const std::vector<Points> &points() const { return m_points; }
    // How far a movement (or the points) has come, 0 to 1.
    qreal progress(qint64 start, int duration) const;
    // The movement that shows the ball the game has at this cell, if any:
    // the cell's own picture of the ball waits until it ends.
    const Movement *showing(int col, int row) const;
    bool active() const { return !m_movements.empty() || !m_points.empty(); }
    qint64 now() const;

    // For tests: a clock of their own, and the frame timer's step run by hand.
    void setClock(std::function<qint64()> clock) { m_clock = std::move(clock); }
    void advance();
    bool framesRunning() const { return m_frames.isActive(); }
    // The time between frames; the display's refresh period by default.
    void setFrameInterval(int ms) { m_frames.setInterval(ms); }

signals:
    // A frame: every movement and rising points given, finished or not, is
    // to be painted again (those that have just ended one last time).
    void frame(const std::vector<BoardMotion::Movement> &movements, const std::vector<BoardMotion::Points> &points);

private:
    struct Change
    {
        int col;
        int row;
        int32_t before;
        int32_t after;
    };
    static int32_t shown(int32_t code) { return code >= 1 && code < GameState::WaveBase ? code : 0; }
    void dropAt(int col, int row);
    void startFrames();

    std::array<std::array<int32_t, GameSetup::MaxSide>, GameSetup::MaxSide> m_shown{};
    std::vector<Change> m_pending;
    std::vector<Movement> m_movements;
    std::vector<Points> m_points;
    // the balls removed since the moving ball's last step, whose points rise
    std::vector<std::pair<int, int>> m_removed;
    int32_t m_lastScore = 0;
    QTimer m_frames;
    QElapsedTimer m_elapsed;
    std::function<qint64()> m_clock;
};

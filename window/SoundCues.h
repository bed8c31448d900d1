// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "EngineHooks.h"

#include <QObject>

class BoardView;
class GameOptions;
class GameSound;
struct GameState;

// The cues for a player who plays by ear, while the Tones and the Sound
// options are on: a tone at each step of the keys' cursor, whose pitch tells
// its row and whose balance of left and right its column, and a glide as a
// line begins to vanish. The mouse's cursor stays silent. Everything given is
// the window's and outlives this object.
class SoundCues : public QObject
{
    Q_OBJECT

public:
    SoundCues(const GameState &state, BoardView &board, const GameOptions &options, GameSound &sound,
              QObject *parent = nullptr);

    // Every effect the game plays, in order: the first Get of a run is a
    // line that begins to go (several lines going at once make one run).
    void effectPlayed(Effect effect);

private:
    bool on() const;
    void cursorMoved(int col, int row);

    const GameState &m_state;
    BoardView &m_board;
    const GameOptions &m_options;
    GameSound &m_sound;
    bool m_removing = false;
};

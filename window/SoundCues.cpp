// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundCues.h"

#include "BoardView.h"
#include "CueTones.h"
#include "GameOptions.h"
#include "GameSound.h"
#include "GameEngine.h"

// Turns the board's cursor signal, connected here, and the effects passed to effectPlayed into
// cues; the options are read afresh for each cue, so a change counts from the next one.
SoundCues::SoundCues(const GameState &state, BoardView &board, const GameOptions &options, GameSound &sound,
                     QObject *parent)
    : QObject(parent)
    , m_state(state)
    , m_board(board)
    , m_options(options)
    , m_sound(sound)
{
    connect(&m_board, &BoardView::currentCellMoved, this, &SoundCues::cursorMoved);
}

bool SoundCues::on() const
{
    return m_options.isOn(GameOptions::Option::Tones) && m_options.isOn(GameOptions::Option::Sound);
}

void SoundCues::effectPlayed(Effect effect)
{
    const bool removing = effect == Effect::Get;
    if (removing && !m_removing && on())
        m_sound.playCue(CueTones::lineVanished());
    // Updated even while the cues are off, so that switching them on in mid-run starts no late
    // glide; Get, Get, another effect, Get makes two glides.
    m_removing = removing;
}

void SoundCues::cursorMoved(int col, int row)
{
    // the keys move the cursor while its frame shows; a click hides it
    if (!m_state.CursorFrame || !on())
        return;
    m_sound.playCue(CueTones::cursorStep(col, m_board.colCount(), row, m_board.rowCount()));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// Short sounds made in memory for a player who plays by ear: a tone for each
// step of the board's cursor, whose pitch tells the row and whose balance of
// left and right tells the column, and a falling glide when a line vanishes,
// unlike any of the game's effects. Each is a whole wave file (16-bit stereo
// PCM at 44.1 kHz) whose pan lies in the two channels' own levels, so that
// the effects' player plays it as it is.
class CueTones
{
public:
    static constexpr int Rate = 44100;

    // The tone of the cursor on (col, row) of a board of cols x rows, both
    // counted from 0 at the top left.
    static QByteArray cursorStep(int col, int cols, int row, int rows);
    // The glide of a line that vanishes, in the middle.
    static QByteArray lineVanished();

    // The step's pitch in hertz: the top row sounds highest, each row a whole
    // tone above the one below it, the bottom row at middle C.
    static double stepFrequency(int row, int rows);
    // The levels of the left and the right channel, 0 to 1, for a column:
    // the first column on the left alone, the last on the right alone, the
    // loudness the same all the way across.
    static void panGains(int col, int cols, double &left, double &right);

    // The length of a step's tone in milliseconds.
    static constexpr int StepMs = 60;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's end once its window has closed: the close has written
// everything that must last (the options, the setup, the kept game, the
// statistics) to the disk and stopped the players, so the process ends at
// once with code, its output flushed, without taking the window, the
// players and Qt apart piece by piece for nothing anybody sees or keeps.
//
// It returns instead, for the program to end through every destructor, when
// the program holds text copied to the clipboard (which Qt hands to the
// desktop's clipboard keeper as it ends), and in a build under
// AddressSanitizer, so that the leak checker judges what is left.
void endProgramNow(int code);

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's end once its window has closed: the close has written
// everything that must last (the options, the setup, the kept game, the
// statistics) to the disk and stopped the players, so the process ends at
// once with code, its output flushed, without taking the window, the
// players and Qt apart piece by piece for nothing anybody sees or keeps.
//
// A build under AddressSanitizer returns instead, so that the program ends
// through every destructor and the leak checker judges what is left.
void endProgramNow(int code);

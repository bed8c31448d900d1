// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

// Synthesises the seven game sounds as mono samples in -1..1 at Rate.
// Each begins and ends at silence, so no effect clicks when it starts or stops.
class EffectSynth
{
public:
    static constexpr int Rate = 44100;

    static std::vector<float> start(); // a rising bell arpeggio: a new game
    static std::vector<float> put();   // a soft wooden plop: a ball appears
    static std::vector<float> move();  // a tiny tick: one step of a moving ball
    static std::vector<float> error(); // two soft notes falling: no way there
    static std::vector<float> get();   // a bright two-note chime: a ball removed
    static std::vector<float> jump();  // a quick upward bounce: the selected ball lands
    static std::vector<float> end();   // a falling phrase closing on a chord: game over
};

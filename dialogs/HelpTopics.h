// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The numbered topics of the help file that the program opens: each dialog
// opens its own.
namespace HelpTopic {
constexpr int Commands = 40;     // the menu commands and their shortcuts
constexpr int GameSetup = 45;    // the Game Setup dialog
constexpr int SetupSchemes = 46; // setup schemes and the Save setup scheme dialog
constexpr int Preferences = 47;  // the Preferences dialog
constexpr int BestResults = 50;  // the best results, the Game over dialog
constexpr int Statistics = 52;   // the Statistics dialog
constexpr int AboutText = 60;    // the About box's text block
constexpr int AboutBox = 70;
} // namespace HelpTopic

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The numbered topics of the help file that the program opens.
namespace HelpTopic {
constexpr int Commands = 40;  // the menu commands and the best results
constexpr int Dialogs = 45;   // game setup, setup schemes, preferences
constexpr int AboutText = 60; // the About box's text block
constexpr int AboutBox = 70;
} // namespace HelpTopic

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MainWindow.h"
#include "SettingsStore.h"
#include "SoundPlayers.h"

#include <QString>

// Names, style and icon of the application, before any window exists.
void setUpApplication();

// The whole program: the settings store, the sound players and the main
// window with its dialogs, created in this order and destroyed in the
// reverse one, so that the store and the players outlive the window.
struct Program
{
    Program(const QString &settingsFile, const QString &programDir);

    SettingsStore store;
    SoundPlayers sound;
    MainWindow window;
};

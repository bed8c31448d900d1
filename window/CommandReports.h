// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class Announcer;
class GameEngine;
class MainMenu;

// Says what a command of the menu did that shows on screen only: Pause and
// Resume, the options switched on or off, the window's size.
class CommandReports : public QObject
{
    Q_OBJECT

public:
    // The menu, the engine and the announcer outlive the reports. The
    // commands themselves must be connected first: each report reads what
    // its command left.
    CommandReports(const MainMenu &menu, const GameEngine &engine, Announcer &announcer, QObject *parent = nullptr);

    static QString pauseText(bool paused);
    static QString sizeText(int percent);
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ProgramSettings.h"

#include <QList>
#include <QObject>

#include <array>
#include <functional>

class MainMenu;
class QAction;

// The options of the Options menu as values: Show next, Music, Sound,
// Symbols on balls, Continue last game, Show path and the ball set. The menu's check
// marks are bound to them (a mark shows its option and the player's click
// sets it; what the click then does is the item's own command), and they
// are read from and written to the store in one call each.
//
// Sound and Music can be off for this run, when their players cannot play:
// the option is then off and its mark cleared and greyed, while the
// player's own choice is kept, stored at close and brought back when the
// option can play again.
class GameOptions : public QObject
{
    Q_OBJECT

public:
    using Option = ProgramSettings::Option;
    // Runs f under the error guard; false when it failed.
    using Guard = std::function<bool(const std::function<void()> &)>;

    explicit GameOptions(QObject *parent = nullptr);

    // The mark shows the option from now on; the mark is not owned.
    void bind(Option option, QAction *mark);
    // The marks of the ball sets, in the order of their numbers.
    void bindBallSets(const QList<QAction *> &marks);
    // Every option to its mark in the Options menu.
    void bindMarks(const MainMenu &menu);

    // The option as the game follows it now: off while off for this run.
    bool isOn(Option option) const;
    // The player's choice, also while off for this run.
    bool chosen(Option option) const { return m_chosen[index(option)]; }
    void set(Option option, bool on);
    // 0 glossy, 1 flat, 2 shapes.
    int ballSet() const { return m_ballSet; }
    void setBallSet(int set);

    void setOffForRun(Option option);
    // The option can play again: the player's choice comes back.
    void setAvailable(Option option);
    bool offForRun(Option option) const { return m_offForRun[index(option)]; }

    // Reads every option; one that cannot be read is reported through guard
    // and keeps its default.
    void read(ProgramSettings &settings, const Guard &guard);
    // No Music option was stored when the options were read: the program
    // runs for the first time, and the music's default may still change.
    bool musicDefaulted() const { return m_musicDefaulted; }
    // Writes every option as the player chose it.
    void write(ProgramSettings &settings) const;

private:
    static constexpr int Count = static_cast<int>(ProgramSettings::Options.size());
    static int index(Option option) { return static_cast<int>(option); }
    void showMark(Option option);

    std::array<bool, Count> m_chosen{};
    std::array<bool, Count> m_offForRun{};
    bool m_musicDefaulted = false;
    std::array<QAction *, Count> m_marks{};
    QList<QAction *> m_ballSetMarks;
    int m_ballSet = 0;
    bool m_showing = false; // the marks are being set from here
};

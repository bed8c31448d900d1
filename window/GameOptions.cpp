// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameOptions.h"

#include "MainMenu.h"

#include <QAction>

#include <algorithm>

// Holds two flags per option, the player's choice and a block for this run, and an option counts
// as on only when it is chosen and not blocked. Changes to either flag end in showMark, which
// pushes the combined value to the bound menu mark, while a click on the mark comes back through
// its signal and changes the choice alone. Binding and reading may come in either order, since
// values are kept without marks and shown when marks arrive.
GameOptions::GameOptions(QObject *parent)
    : QObject(parent)
{
    for (Option option : ProgramSettings::Options)
        m_chosen[index(option)] = ProgramSettings::onByDefault(option);
}

void GameOptions::bind(Option option, QAction *mark)
{
    m_marks[index(option)] = mark;
    showMark(option);
    // toggled also fires for setChecked, so m_showing tells showMark's own updates from the
    // player's clicks.
    connect(mark, &QAction::toggled, this, [this, option](bool on) {
        if (m_showing)
            return;
        m_chosen[index(option)] = on;
    });
}

void GameOptions::bindBallSets(const QList<QAction *> &marks)
{
    m_ballSetMarks = marks;
    setBallSet(m_ballSet);
    for (QAction *mark : marks) {
        // triggered, unlike toggled, does not fire for setChecked, so setBallSet needs no such
        // flag.
        connect(mark, &QAction::triggered, this, [this, mark] {
            m_ballSet = static_cast<int>(m_ballSetMarks.indexOf(mark));
        });
    }
}

void GameOptions::bindMarks(const MainMenu &menu)
{
    bind(Option::ShowNext, menu.showNextAction);
    bind(Option::Music, menu.musicAction);
    bind(Option::Sound, menu.soundAction);
    bind(Option::Symbols, menu.symbolsAction);
    bind(Option::ContinueGame, menu.continueGameAction);
    bind(Option::ShowPath, menu.showPathAction);
    bind(Option::Tones, menu.tonesAction);
    bindBallSets(menu.ballSetActions);
}

bool GameOptions::isOn(Option option) const
{
    return m_chosen[index(option)] && !m_offForRun[index(option)];
}

void GameOptions::set(Option option, bool on)
{
    m_chosen[index(option)] = on;
    showMark(option);
}

void GameOptions::setBallSet(int set)
{
    // Out-of-range numbers go to the nearest end: 7 becomes 2, -1 becomes 0.
    m_ballSet = std::clamp(set, 0, 2);
    if (m_ballSet < m_ballSetMarks.size())
        m_ballSetMarks.at(m_ballSet)->setChecked(true);
}

void GameOptions::setOffForRun(Option option)
{
    m_offForRun[index(option)] = true;
    showMark(option);
}

void GameOptions::setAvailable(Option option)
{
    m_offForRun[index(option)] = false;
    showMark(option);
}

void GameOptions::showMark(Option option)
{
    QAction *mark = m_marks[index(option)];
    if (!mark)
        return;
    // Without the flag, clearing the mark of a chosen but blocked option would store false as the
    // player's choice.
    m_showing = true;
    mark->setChecked(isOn(option));
    mark->setEnabled(!m_offForRun[index(option)]);
    m_showing = false;
}

void GameOptions::read(ProgramSettings &settings, const Guard &guard)
{
    // One guard per option, so a failed read does not stop the others.
    for (Option option : ProgramSettings::Options)
        guard([&] { set(option, settings.option(option)); });
    guard([&] { m_musicDefaulted = !settings.optionStored(Option::Music); });
    int ballSet = 0;
    guard([&] { ballSet = settings.ballSet(); });
    setBallSet(ballSet);
}

void GameOptions::write(ProgramSettings &settings) const
{
    // Writes chosen, not isOn: Music blocked in this run is still stored as on.
    for (Option option : ProgramSettings::Options)
        settings.setOption(option, chosen(option));
    settings.setBallSet(m_ballSet);
}

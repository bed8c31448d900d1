// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandReports.h"

#include "Announcer.h"
#include "GameEngine.h"
#include "MainMenu.h"

#include <QAction>

CommandReports::CommandReports(const MainMenu &menu, const GameEngine &engine, Announcer &announcer, QObject *parent)
    : QObject(parent)
{
    Announcer *a = &announcer;
    const GameEngine *e = &engine;
    // queued: the command has done its work when its report reads it
    connect(menu.pauseAction, &QAction::triggered, this, [a, e] { a->announce(pauseText(e->state().Paused)); },
            Qt::QueuedConnection);
    const std::pair<QAction *, QString> options[] = {
        {menu.showNextAction, tr("Next balls")},
        {menu.musicAction, tr("Music")},
        {menu.soundAction, tr("Sound")},
        {menu.symbolsAction, tr("Symbols on balls")},
        {menu.continueGameAction, tr("Continue last game")},
    };
    for (const auto &option : options) {
        QAction *action = option.first;
        const QString caption = option.second;
        connect(action, &QAction::triggered, this, [a, action, caption] { a->announce(optionText(caption, action->isChecked())); },
                Qt::QueuedConnection);
    }
    const MainMenu *m = &menu;
    auto sizeReport = [a, m] {
        for (QAction *size : m->sizeActions)
            if (size->isChecked())
                a->announce(sizeText(qRound(size->data().toReal() * 100)));
    };
    for (QAction *size : menu.sizeActions)
        connect(size, &QAction::triggered, this, sizeReport, Qt::QueuedConnection);
    connect(menu.largerAction, &QAction::triggered, this, sizeReport, Qt::QueuedConnection);
    connect(menu.smallerAction, &QAction::triggered, this, sizeReport, Qt::QueuedConnection);
}

QString CommandReports::pauseText(bool paused)
{
    return paused ? tr("Paused.") : tr("Playing again.");
}

QString CommandReports::optionText(const QString &caption, bool on)
{
    return on ? tr("%1 on.").arg(caption) : tr("%1 off.").arg(caption);
}

QString CommandReports::sizeText(int percent)
{
    return tr("Size %1 percent.").arg(percent);
}

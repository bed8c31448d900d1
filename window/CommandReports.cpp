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
    // a whole sentence for each option and state, so that a language can
    // make the option's name agree with "on" and "off"
    struct Option
    {
        QAction *action;
        QString on;
        QString off;
    };
    const Option options[] = {
        {menu.showNextAction,
         //: said when the option Options > Show next (the colors of the next balls) is switched on
         tr("Next balls on."),
         //: said when the option Options > Show next (the colors of the next balls) is switched off
         tr("Next balls off.")},
        {menu.musicAction,
         //: said when the option Options > Music is switched on
         tr("Music on."),
         //: said when the option Options > Music is switched off
         tr("Music off.")},
        {menu.soundAction,
         //: said when the option Options > Sound (the sound effects) is switched on
         tr("Sound on."),
         //: said when the option Options > Sound (the sound effects) is switched off
         tr("Sound off.")},
        {menu.symbolsAction,
         //: said when the option Options > Symbols on balls is switched on
         tr("Symbols on balls on."),
         //: said when the option Options > Symbols on balls is switched off
         tr("Symbols on balls off.")},
        {menu.continueGameAction,
         //: said when the option Options > Continue last game (kept for the next start) is switched on
         tr("Continue last game on."),
         //: said when the option Options > Continue last game (kept for the next start) is switched off
         tr("Continue last game off.")},
    };
    for (const Option &option : options) {
        QAction *action = option.action;
        const QString on = option.on;
        const QString off = option.off;
        connect(action, &QAction::triggered, this, [a, action, on, off] { a->announce(action->isChecked() ? on : off); },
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
    if (paused)
        //: said when the game is paused
        return tr("Paused.");
    //: said when the paused game goes on
    return tr("Playing again.");
}

QString CommandReports::sizeText(int percent)
{
    //: said when the window's size changes; the count is the size in percent of the smallest (100, 150, 200 …)
    return tr("Size %Ln percent.", nullptr, percent);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameSetupDialog.h"

#include "GameEngine.h"
#include "HelpTopics.h"
#include "SaveSchemeDialog.h"
#include "SettingsStore.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QLineEdit>
#include <QLocale>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// A labelled spin box; the label's access key focuses the box. The spin
// box's own rules are the dialog's: the value stays within the limits, the
// arrows and the Up and Down keys stop at them, and a number typed counts
// once it is within them (the box shows the last that counted when left).
QSpinBox *makeNumber(QWidget *parent, const QString &name, const QString &caption, int labelX, int labelY,
                     int labelW, int boxX, int boxY, int minimum, int maximum, int value)
{
    QLabel *label = DialogFrame::placeLabel(caption, parent, labelX, labelY, labelW, 13);
    label->setObjectName(name + QStringLiteral("Label"));
    auto *box = new QSpinBox(parent);
    box->setObjectName(name + QStringLiteral("Box"));
    box->setRange(minimum, maximum);
    box->setValue(value);
    box->setGeometry(boxX, boxY, 52, 21);
    label->setBuddy(box);
    // the keyboard's focus is in the box's text, which a screen reader names
    // as the box
    if (auto *text = box->findChild<QLineEdit *>())
        text->setAccessibleName(QString(caption).remove(QLatin1Char('&')));
    return box;
}

// The limits of a box that follow the other values; the text that the
// player is typing stays while they do not change.
void setLimits(QSpinBox *box, int minimum, int maximum)
{
    if (box->minimum() != minimum || box->maximum() != std::max(minimum, maximum))
        box->setRange(minimum, maximum);
}

QLabel *hint(const QString &name, const QString &text, QWidget *parent, int x, int y, int w, int h,
             bool wordWrap = false)
{
    QLabel *label = DialogFrame::placeLabel(text, parent, x, y, w, h, wordWrap);
    label->setObjectName(name);
    return label;
}

QGroupBox *group(const QString &name, const QString &title, QWidget *parent, const QRect &geometry)
{
    auto *box = new QGroupBox(title, parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    return box;
}

} // namespace

GameSetupDialog::GameSetupDialog(SettingsStore &store, const GameState &state, QWidget *parent)
    : DialogFrame(281, 310, HelpTopic::GameSetup, parent)
    , m_schemes(store)
    , m_state(state)
    , m_saveSchemeDialog(new SaveSchemeDialog(this))
{
    //: the title of the dialog Options > Game setup: the board size, the balls and the colors
    setWindowTitle(tr("Game Setup"));
    buildLayout();

    connect(m_schemeList, QOverload<int>::of(&QComboBox::activated), this,
            [this](int index) { guarded([&] { loadScheme(index); }); });
    // the dialog's own changes to the boxes come with their signals blocked:
    // what comes through is the player's stepping and typing, also of a
    // number that does not count yet
    for (QSpinBox *b : boxes()) {
        connect(b, &QSpinBox::valueChanged, this, &GameSetupDialog::valueChangedByPlayer);
        if (auto *text = b->findChild<QLineEdit *>())
            connect(text, &QLineEdit::textEdited, this, &GameSetupDialog::valueChangedByPlayer);
    }
    // with no scheme chosen the box shows nothing, which a screen reader
    // would say as nothing: its name says so instead
    auto nameSchemeList = [this](int index) {
        if (index < 0)
            //: the list of setup schemes as a screen reader names it, while it shows none
            m_schemeList->setAccessibleName(tr("Scheme, none chosen"));
        else
            //: the list of setup schemes (named board setups) as a screen reader names it
            m_schemeList->setAccessibleName(tr("Scheme"));
    };
    connect(m_schemeList, QOverload<int>::of(&QComboBox::currentIndexChanged), this, nameSchemeList);
    nameSchemeList(m_schemeList->currentIndex());
    connect(m_saveAsButton, &QPushButton::clicked, this, [this] { guarded([&] { saveScheme(); }); });
    connect(m_deleteButton, &QPushButton::clicked, this, [this] { guarded([&] { deleteScheme(); }); });
}

void GameSetupDialog::buildLayout()
{
    //: Game Setup: the title of the group of setup schemes, board setups kept under a name
    QGroupBox *schemeGroup = group(QStringLiteral("schemeGroup"), tr("Scheme"), this, {4, 4, 273, 45});
    m_schemeList = new QComboBox(schemeGroup);
    m_schemeList->setObjectName(QStringLiteral("schemeList"));
    m_schemeList->setGeometry(8, 16, 137, 21);
    m_schemeList->setEditable(false);
    m_schemeList->setAccessibleName(tr("Scheme"));
    //: Game Setup: keeps the setup shown under a name; a narrow button; & marks the access key, unique in the dialog
    m_saveAsButton = new QPushButton(tr("Sa&ve as..."), schemeGroup);
    m_saveAsButton->setObjectName(QStringLiteral("saveAsButton"));
    m_saveAsButton->setGeometry(148, 16, 57, 21);
    //: Game Setup: deletes the chosen setup scheme; a narrow button; & marks the access key
    m_deleteButton = new QPushButton(tr("&Delete"), schemeGroup);
    m_deleteButton->setObjectName(QStringLiteral("deleteButton"));
    m_deleteButton->setGeometry(208, 16, 57, 21);

    //: Game Setup: the title of the group of the board's width and height
    QGroupBox *sizeGroup = group(QStringLiteral("sizeGroup"), tr("Dimensions"), this, {4, 52, 273, 65});
    //: Game Setup: a hint in the group of the board's width and height
    hint(QStringLiteral("sizeHint"), tr("Sets the dimensions of game board"), sizeGroup, 8, 16, 165, 13);
    //: Game Setup: the board's width in cells; a short label before its number box; & marks the access key
    m_widthBox = makeNumber(sizeGroup, QStringLiteral("width"), tr("&Width"), 8, 36, 28, 44, 32, GameSetup::MinSide,
               GameSetup::MaxSide, 9);
    //: Game Setup: the board's height in cells; a short label before its number box; & marks the access key
    m_heightBox = makeNumber(sizeGroup, QStringLiteral("height"), tr("&Height"), 140, 36, 31, 176, 32, GameSetup::MinSide,
               GameSetup::MaxSide, 9);

    //: Game Setup: the title of the group of the numbers of balls and colors
    QGroupBox *ballsGroup = group(QStringLiteral("ballsGroup"), tr("Balls"), this, {4, 120, 273, 153});
    //: Game Setup: the hint above the number of balls put after each move; three short lines at most
    hint(QStringLiteral("putHint"), tr("Sets the number of balls to put on game step"), ballsGroup, 8, 16,
         89, 39, true);
    //: Game Setup: the hint above the length of a line that leaves the board; three short lines at most
    hint(QStringLiteral("getHint"), tr("Number of balls you need to put in line to get them out of board"),
         ballsGroup, 140, 16, 114, 39, true);
    //: the balls put on the board each move; a short label before its number box; & marks the access key
    m_putBox = makeNumber(ballsGroup, QStringLiteral("put"), tr("&Put"), 8, 64, 16, 44, 60, GameSetup::MinPut,
               GameSetup::MaxPut, 3);
    //: the balls in a line that leave the board; a short label before its number box; & marks the access key
    m_getBox = makeNumber(ballsGroup, QStringLiteral("get"), tr("&Get"), 140, 64, 17, 176, 60, GameSetup::MinGet,
               GameSetup::MaxGet, 5);
    //: Game Setup: the hint above the number of colors; two short lines at most (the English ends in a
    //: blank, which a translation need not keep)
    hint(QStringLiteral("colorsHint"), tr("Sets the number of ball colors "), ballsGroup, 8, 92, 92, 26,
         true);
    // in this font the text needs a third line at the original width of 92, which would run into the box below
    //: Game Setup: the hint above the number of balls on the board when a game starts; two short lines at most
    hint(QStringLiteral("initialHint"), tr("Sets the number of balls to put initially"), ballsGroup, 140,
         92, 126, 26, true);
    //: Game Setup: the number of ball colors; a short label before its number box; & marks the access key
    m_colorsBox = makeNumber(ballsGroup, QStringLiteral("colors"), tr("C&olors"), 8, 128, 29, 44, 124,
               GameSetup::MinColors, GameSetup::MaxColors, 6);
    //: the balls on the board when a game starts; a short label before its number box; & marks the access key
    m_initialBox = makeNumber(ballsGroup, QStringLiteral("initial"), tr("&Initially"), 140, 128, 31, 176, 124, 1, 80, 1);
    //: after the number of initial balls: %1 the number of cells; a few characters only
    m_initialMaxLabel = hint(QStringLiteral("initialMaxLabel"), tr("of %1").arg(QLocale().toString(81)), ballsGroup, 236, 128, 24, 13);

    m_okButton = addOkButton(QRect(124, 280, 75, 25));
    m_cancelButton = addCancelButton(QRect(204, 280, 75, 25));

    QWidget *order[] = {m_schemeList, m_saveAsButton, m_deleteButton, m_widthBox,  m_heightBox,   m_putBox,
                        m_getBox,     m_colorsBox,    m_initialBox,   m_okButton, m_cancelButton};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Reads the boxes' values, not their texts: while a box holds a half-typed or out-of-range number,
// its last valid value is the one taken here.
GameSetup GameSetupDialog::shownSetup() const
{
    GameSetup setup;
    setup.BHeight = m_heightBox->value();
    setup.BWidth = m_widthBox->value();
    setup.NGet = m_getBox->value();
    setup.NPut = m_putBox->value();
    setup.NColors = m_colorsBox->value();
    setup.InitBalls = m_initialBox->value();
    return setup;
}

void GameSetupDialog::applyLimits()
{
    const GameSetup shown = shownSetup();
    const GameSetup::Range get = shown.range(GameSetup::Field::Get);
    const GameSetup::Range initial = shown.range(GameSetup::Field::InitBalls);
    const QSignalBlocker getBlocked(m_getBox);
    const QSignalBlocker initialBlocked(m_initialBox);
    setLimits(m_getBox, get.low, get.high);
    setLimits(m_initialBox, initial.low, initial.high);
    //: after the number of initial balls: %1 the number of cells; a few characters only
    setLabelText(m_initialMaxLabel, tr("of %1").arg(QLocale().toString(initial.high + 1)));
}

void GameSetupDialog::fillFromGame()
{
    fillSchemeList();
    const int32_t chosen = m_state.SetupScheme;
    m_schemeList->setCurrentIndex(chosen >= 0 && chosen < m_schemeList->count() ? chosen : -1);

    showSetup(m_state);
}

void GameSetupDialog::showSetup(const GameSetup &setup)
{
    // the sides first, as the line's limit follows them, and the initial
    // balls last, as theirs follows all the others
    std::vector<std::unique_ptr<QSignalBlocker>> blocked;
    for (QSpinBox *b : boxes())
        blocked.push_back(std::make_unique<QSignalBlocker>(b));
    m_widthBox->setValue(setup.BWidth);
    m_heightBox->setValue(setup.BHeight);
    applyLimits();
    m_getBox->setValue(setup.NGet);
    m_putBox->setValue(setup.NPut);
    m_colorsBox->setValue(setup.NColors);
    applyLimits();
    m_initialBox->setValue(setup.InitBalls);
    applyLimits();
}

// The row number serves directly as the scheme number, which holds because the list is filled in
// the order of names().
void GameSetupDialog::loadScheme(int index)
{
    if (index < 0)
        return;
    showSetup(m_schemes.setup(index));
}

// With no row selected, applySetup passes -1 as the scheme and saveScheme proposes no name. A
// stored scheme is not altered by editing its values here.
void GameSetupDialog::valueChangedByPlayer()
{
    m_schemeList->setCurrentIndex(-1);
    applyLimits();
}

void GameSetupDialog::fillSchemeList()
{
    // the list as stored now: another copy of the program may have changed it
    m_schemeList->clear();
    // Adding items to an empty combo box selects the first one, so a caller must set the current
    // index afterwards, as fillFromEngine and saveScheme both do.
    m_schemeList->addItems(m_schemes.names());
}

// The name and the list of existing names must be in the save dialog before it runs. On cancel
// nothing has been stored and the list stays as it was.
void GameSetupDialog::saveScheme()
{
    m_saveSchemeDialog->setName(m_schemeList->currentIndex() >= 0 ? m_schemeList->currentText() : QString());
    m_saveSchemeDialog->setSchemeNames(m_schemes.names());
    if (m_saveSchemeDialog->exec() != QDialog::Accepted)
        return;

    // a name that differs only in letter case replaces that scheme
    const QString name = m_saveSchemeDialog->name();
    // The rows as the player saw them, kept to tell afterwards whether the stored schemes changed
    // in some other way than by this save.
    QStringList shown;
    for (int i = 0; i < m_schemeList->count(); ++i)
        shown << m_schemeList->itemText(i);
    const int k = m_schemes.saveAs(name, shownSetup());
    // The list shows a new scheme at its end and a replaced one under the
    // name it had; when another copy of the program changed the schemes
    // meanwhile, the list is read anew.
    QStringList expected = shown;
    // With rows Easy and Hard, saving Fast as number 2 makes the expected list Easy, Hard, Fast.
    // If the store holds just that, one row is added; if it also holds a scheme from elsewhere,
    // the lists differ and the whole list is refilled. Either way row k is there to be selected
    // below.
    if (k < expected.size())
        expected[k] = name;
    else
        expected << name;
    if (m_schemes.names() != expected)
        fillSchemeList();
    else if (k == shown.size())
        m_schemeList->addItem(name);
    m_schemeList->setCurrentIndex(k);
}

void GameSetupDialog::deleteScheme()
{
    const int s = m_schemeList->currentIndex();
    if (s < 0)
        return;
    const QString name = m_schemeList->currentText();

    //: %1 the name of the setup scheme
    if (!askBeforeErasing(this, tr("Delete the setup scheme \"%1\"?").arg(name)))
        return;

    const int deleted = m_schemes.remove(s, name);
    if (deleted >= 0)
        emit schemeRenumbered(SetupSchemes::chosenAfterDelete(m_state.SetupScheme, deleted));
    fillFromGame();
    if (deleted < 0)
        //: %1 the name of the setup scheme; two copies of the game ran at once
        showErrorBox(this, tr("The scheme \"%1\" is no longer stored: another copy of Quorvel deleted it").arg(name));
}

std::array<QSpinBox *, 6> GameSetupDialog::boxes() const
{
    return {m_widthBox, m_heightBox, m_putBox, m_getBox, m_colorsBox, m_initialBox};
}

GameSetupDialog::Choice GameSetupDialog::choice()
{
    applyLimits();
    return {shownSetup(), m_schemeList->currentIndex()};
}

void GameSetupDialog::showEvent(QShowEvent *event)
{
    DialogFrame::showEvent(event);
    if (!event->spontaneous()) {
        guarded([this] { fillFromGame(); });
        // the largest count of initial balls has its room
        relayout();
        m_schemeList->setFocus();
    }
}

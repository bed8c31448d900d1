// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DialogFrame.h"
#include "SetupSchemes.h"

#include <cstdint>

struct GameState;
class NumberBox;
class QComboBox;
class QLabel;
class QPushButton;
class QShowEvent;
class SaveSchemeDialog;
class SettingsStore;
class UpDown;

// The "Game Setup" dialog. It reads the current setup and the chosen scheme
// from the game's state each time it opens, and keeps the named setup
// schemes (written at once, also when the dialog is then cancelled).
//
// The game runs it so:
//     if (dialog->exec() == QDialog::Accepted) {
//         const GameSetupDialog::Choice choice = dialog->choice();
//         engine.chooseSetup(choice.setup, choice.scheme);
//         engine.StartNewGame();
//     }
// The store and the state are not owned and must outlive the dialog. A
// deleted scheme renumbers the game's SetupScheme at once, through
// schemeRenumbered.
class GameSetupDialog : public DialogFrame
{
    Q_OBJECT

public:
    GameSetupDialog(SettingsStore &store, const GameState &state, QWidget *parent = nullptr);

    struct Choice
    {
        GameSetup setup;
        int32_t scheme = -1; // -1 for none
    };
    // After the dialog closed with OK: the shown setup, each value within
    // its limits, and the chosen scheme.
    Choice choice();

    // Fills the scheme list from the store and the values from the game.
    void fillFromGame();
    // Sets the limits that follow the other values, bringing values within them.
    void applyLimits();
    // A scheme picked in the list: loads its values.
    void loadScheme(int index);
    // A value changed by the player (up-down or typing): the values shown no
    // longer belong to a scheme.
    void valueChangedByPlayer();
    // "Sa&ve as...": saves the shown values as a scheme, asking for its name.
    void saveScheme();
    // "&Delete": deletes the chosen scheme after a question, renumbering the rest.
    void deleteScheme();

    // The save-scheme dialog that "Sa&ve as..." opens; owned by this dialog.
    SaveSchemeDialog *saveSchemeDialog() const { return m_saveSchemeDialog; }

    QComboBox *schemeList() const { return m_schemeList; }
    QPushButton *saveAsButton() const { return m_saveAsButton; }
    QPushButton *deleteButton() const { return m_deleteButton; }
    NumberBox *widthBox() const { return m_widthBox; }
    NumberBox *heightBox() const { return m_heightBox; }
    NumberBox *putBox() const { return m_putBox; }
    NumberBox *getBox() const { return m_getBox; }
    NumberBox *colorsBox() const { return m_colorsBox; }
    NumberBox *initialBox() const { return m_initialBox; }
    UpDown *widthUpDown() const { return m_widthUpDown; }
    UpDown *heightUpDown() const { return m_heightUpDown; }
    UpDown *putUpDown() const { return m_putUpDown; }
    UpDown *getUpDown() const { return m_getUpDown; }
    UpDown *colorsUpDown() const { return m_colorsUpDown; }
    UpDown *initialUpDown() const { return m_initialUpDown; }
    // "of 81": how many cells the initial balls may take at most, plus one.
    QLabel *initialMaxLabel() const { return m_initialMaxLabel; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

signals:
    // A scheme was deleted: the game's chosen scheme is now this one.
    void schemeRenumbered(int32_t scheme);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The setup the boxes show.
    GameSetup shownSetup() const;
    void showSetup(const GameSetup &setup);
    void buildLayout();
    void fillSchemeList();

    SetupSchemes m_schemes;
    const GameState &m_state;
    SaveSchemeDialog *m_saveSchemeDialog;

    QComboBox *m_schemeList;
    QPushButton *m_saveAsButton;
    QPushButton *m_deleteButton;
    NumberBox *m_widthBox;
    UpDown *m_widthUpDown;
    NumberBox *m_heightBox;
    UpDown *m_heightUpDown;
    NumberBox *m_putBox;
    UpDown *m_putUpDown;
    NumberBox *m_getBox;
    UpDown *m_getUpDown;
    NumberBox *m_colorsBox;
    UpDown *m_colorsUpDown;
    NumberBox *m_initialBox;
    UpDown *m_initialUpDown;
    QLabel *m_initialMaxLabel;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
};

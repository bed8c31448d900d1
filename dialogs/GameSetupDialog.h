// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DialogFrame.h"
#include "SetupSchemes.h"

#include <array>
#include <cstdint>

struct GameState;
class QComboBox;
class QLabel;
class QPushButton;
class QShowEvent;
class QSpinBox;
class SaveSchemeDialog;
class SettingsStore;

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
    // A value changed by the player (the arrows, the Up and Down keys or
    // typing): the values shown no longer belong to a scheme.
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
    QSpinBox *widthBox() const { return m_widthBox; }
    QSpinBox *heightBox() const { return m_heightBox; }
    QSpinBox *putBox() const { return m_putBox; }
    QSpinBox *getBox() const { return m_getBox; }
    QSpinBox *colorsBox() const { return m_colorsBox; }
    QSpinBox *initialBox() const { return m_initialBox; }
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
    std::array<QSpinBox *, 6> boxes() const;

    SetupSchemes m_schemes;
    const GameState &m_state;
    SaveSchemeDialog *m_saveSchemeDialog;

    QComboBox *m_schemeList;
    QPushButton *m_saveAsButton;
    QPushButton *m_deleteButton;
    QSpinBox *m_widthBox;
    QSpinBox *m_heightBox;
    QSpinBox *m_putBox;
    QSpinBox *m_getBox;
    QSpinBox *m_colorsBox;
    QSpinBox *m_initialBox;
    QLabel *m_initialMaxLabel;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
};

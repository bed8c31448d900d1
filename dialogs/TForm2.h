#pragma once

#include "DialogFrame.h"

#include <cstdint>

class GameEngine;
class NumberBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QShowEvent;
class SettingsStore;
class TForm3;
class UpDown;

// The limits of the setup values that follow the other values.
struct SetupLimits
{
    int getMax;  // the larger side, but 6 once that side is 8 or more
    int initMin; // the put value
    int initMax; // width x height - 1
};

// The "Game Setup" dialog. It reads the current setup and the chosen scheme
// from the engine each time it opens, and keeps the named setup schemes in the
// store's sections "Setup0", "Setup1", ... (written at once, also when the
// dialog is then cancelled).
//
// The main window runs it so:
//     if (form2->exec() == QDialog::Accepted) {
//         form2->applySetup();
//         engine.StartNewGame();
//     }
// The store and the engine are not owned and must outlive the dialog. A
// deleted scheme renumbers the engine's SetupScheme at once (see Button2Click).
class TForm2 : public DialogFrame
{
    Q_OBJECT

public:
    TForm2(SettingsStore &store, GameEngine &engine, QWidget *parent = nullptr);

    static SetupLimits limitsFor(int width, int height, int put);
    // SetupScheme after scheme `deleted` was removed and the later ones moved
    // down: -1 when the chosen one went, one less when it stood after it.
    static int32_t schemeAfterDelete(int32_t setupScheme, int deleted);

    // After the dialog closed with OK: puts the shown setup, each value within
    // its limits, and the chosen scheme (-1 for none) into the engine. Starting
    // the new game is the caller's.
    void applySetup();

    // Fills the scheme list from the store and the values from the engine.
    void FormShow();
    // Sets the limits that follow the other values, bringing values within them.
    void Check();
    // A scheme picked in the list: loads its values.
    void ComboBox1Change(int index);
    // A change of a value by the player (up-down or typing).
    void UpDownWClick();
    void EditPKeyPress();
    // "Sa&ve as...": saves the shown values as a scheme, asking for its name.
    void Button1Click();
    // "&Delete": deletes the chosen scheme after a question, renumbering the rest.
    void Button2Click();

    // The save-scheme dialog that "Sa&ve as..." opens; owned by this dialog.
    TForm3 *Form3() const { return m_form3; }

    QGroupBox *GroupBox1;
    QComboBox *ComboBox1;
    QPushButton *Button1;
    QPushButton *Button2;
    QGroupBox *GroupBox2;
    QLabel *Label6;
    QLabel *Label1;
    NumberBox *EditW;
    UpDown *UpDownW;
    QLabel *Label2;
    NumberBox *EditH;
    UpDown *UpDownH;
    QGroupBox *GroupBox3;
    QLabel *Label7;
    QLabel *Label8;
    QLabel *Label3;
    NumberBox *EditP;
    UpDown *UpDownP;
    QLabel *Label4;
    NumberBox *EditG;
    UpDown *UpDownG;
    QLabel *Label9;
    QLabel *Label10;
    QLabel *Label5;
    NumberBox *EditC;
    UpDown *UpDownC;
    QLabel *Label11;
    NumberBox *Edit1;
    UpDown *UpDown1;
    QLabel *Label12;
    QPushButton *Button3;
    QPushButton *Button4;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildLayout();
    QStringList schemeNames() const;

    SettingsStore &m_store;
    GameEngine &m_engine;
    TForm3 *m_form3;
};

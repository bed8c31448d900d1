#pragma once

#include "DialogFrame.h"

#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QToolButton;

// The "Preferences" dialog: the background music file and the animation speed.
// It only holds the choice; the main window applies it after OK:
//     form5->setMusicFile(music.fileName());
//     form5->setAnimSpeed(engine.AnimSpeed);
//     if (form5->exec() == QDialog::Accepted) { ... form5->musicFile() ... form5->animSpeed() ... }
class TForm5 : public DialogFrame
{
    Q_OBJECT

public:
    explicit TForm5(QWidget *parent = nullptr);

    void setMusicFile(const QString &path);
    QString musicFile() const;
    // 0 (fastest) to 100 (slowest); a value outside is brought to the nearest end.
    void setAnimSpeed(int speed);
    int animSpeed() const;

    // The "..." button: lets the player pick the music file.
    void BrowseMIDIClick();

    // A file dialog for an existing file, proposing the given name; returns the
    // chosen file's full path, or the empty text when the player cancelled.
    static QString chooseExistingFile(QWidget *parent, const QString &title, const QString &proposed,
                                      const QString &filter);

    static const QString MidiFilter;
    static const QString BrowseTitle;

    QGroupBox *GroupBox1;
    QLabel *Label3;
    QLabel *Label1;
    QLineEdit *EditMIDI;
    QToolButton *BrowseMIDI;
    QGroupBox *GroupBox2;
    QLabel *Label5;
    QSlider *TrackBar1;
    QLabel *Label7;
    QLabel *Label8;
    QPushButton *Button9;
    QPushButton *Button10;
};

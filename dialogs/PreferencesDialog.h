// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DialogFrame.h"

#include <QString>

class QLineEdit;
class QPushButton;
class QSlider;
class QToolButton;

// The "Preferences" dialog: the background music file and the animation speed.
// It only holds the choice; the game applies it after OK:
//     preferences->setMusicFile(music.fileName());
//     preferences->setAnimSpeed(engine.AnimSpeed);
//     if (preferences->exec() == QDialog::Accepted) { ... musicFile() ... animSpeed() ... }
class PreferencesDialog : public DialogFrame
{
    Q_OBJECT

public:
    explicit PreferencesDialog(QWidget *parent = nullptr);

    void setMusicFile(const QString &path);
    QString musicFile() const;
    // 0 (fastest) to 100 (slowest); a value outside is brought to the nearest end.
    void setAnimSpeed(int speed);
    int animSpeed() const;

    // The "..." button: lets the player pick the music file.
    void browseMusicFile();

    // The music file dialog's filter and title, in the player's language.
    static QString midiFilter();
    static QString browseTitle();

    QLineEdit *musicFileBox() const { return m_musicFileBox; }
    QToolButton *browseButton() const { return m_browseButton; }
    QSlider *speedSlider() const { return m_speedSlider; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

private:
    QLineEdit *m_musicFileBox;
    QToolButton *m_browseButton;
    QSlider *m_speedSlider;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
};

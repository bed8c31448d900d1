// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DialogFrame.h"

#include <QString>

#include <functional>

class QLineEdit;
class QPushButton;
class QSlider;
class QToolButton;

// The "Preferences" dialog: the background music file and the animation speed.
// It only holds the choice; the game applies it after OK:
//     preferences->setMusicFile(music.fileName());
//     preferences->setAnimSpeed(engine.state().AnimSpeed);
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

    // The "..." button: lets the player pick the music file. A file that the
    // music check refuses is reported in the standard error box and the
    // file named before stays.
    void browseMusicFile();

    // Checks a picked music file: throws std::exception with the reason, in
    // the player's language, when it cannot be background music. None by
    // default.
    using MusicCheck = std::function<void(const QString &file)>;
    void setMusicCheck(MusicCheck check) { m_musicCheck = std::move(check); }

    // The music file dialog's filter and title, in the player's language.
    static QString midiFilter();
    static QString browseTitle();

    QLineEdit *musicFileBox() const { return m_musicFileBox; }
    QToolButton *browseButton() const { return m_browseButton; }
    QSlider *speedSlider() const { return m_speedSlider; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

private:
    MusicCheck m_musicCheck;
    QLineEdit *m_musicFileBox;
    QToolButton *m_browseButton;
    QSlider *m_speedSlider;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
};

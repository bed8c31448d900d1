// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DialogFrame.h"

#include <QString>

#include <functional>

class QLineEdit;
class QPushButton;
class QSlider;
class QToolButton;

// The "Preferences" dialog: the background music file, the animation speed
// and the loudness of the effects and of the music. The loudness is heard as
// it is moved (volumesChanged), so the game applies it at once and puts the
// old one back when the dialog is cancelled.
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
    // 0 (silent) to 100 per cent; a value outside is brought to the nearest end.
    void setVolumes(int effects, int music);
    int effectsVolume() const;
    int musicVolume() const;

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
    QSlider *effectsVolumeSlider() const { return m_effectsSlider; }
    QSlider *musicVolumeSlider() const { return m_musicSlider; }
    QPushButton *okButton() const { return m_okButton; }
    QPushButton *cancelButton() const { return m_cancelButton; }

signals:
    // A volume slider moved (also by setVolumes).
    void volumesChanged(int effects, int music);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MusicCheck m_musicCheck;
    QLineEdit *m_musicFileBox;
    QToolButton *m_browseButton;
    QSlider *m_speedSlider;
    QSlider *m_effectsSlider;
    QSlider *m_musicSlider;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
};

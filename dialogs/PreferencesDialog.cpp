// SPDX-License-Identifier: GPL-3.0-or-later
#include "PreferencesDialog.h"

#include "FileDialogs.h"
#include "HelpTopics.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

#include <exception>

namespace {
// The slider's upper end: a higher number means a slower animation.
constexpr int SlowestSpeed = 100;

QLabel *label(const QString &name, const QString &text, QWidget *parent, int x, int y, int w, int h)
{
    QLabel *l = DialogFrame::placeLabel(text, parent, x, y, w, h);
    l->setObjectName(name);
    return l;
}
} // namespace

QString PreferencesDialog::midiFilter()
{
    //: a file type in the file dialog; the patterns in brackets stay as they are
    return tr("MIDI files (*.mid *.midi *.rmi)");
}

QString PreferencesDialog::browseTitle()
{
    //: the title of the file dialog that chooses the music, and the name of the "..." button
    return tr("Set music MIDI file");
}

PreferencesDialog::PreferencesDialog(QWidget *parent)
    : DialogFrame(357, 221, HelpTopic::Preferences, parent)
{
    //: the title of the dialog Game > Preferences
    setWindowTitle(tr("Preferences"));

    //: Preferences: the title of the group that chooses the background music
    auto *musicGroup = new QGroupBox(tr("Music"), this);
    musicGroup->setObjectName(QStringLiteral("musicGroup"));
    musicGroup->setGeometry(4, 4, 345, 61);
    //: Preferences: a hint above the music file's box
    label(QStringLiteral("musicHint"), tr("Quorvel can play any MIDI file during game"), musicGroup, 8,
          16, 218, 13);
    //: Preferences: the label of the music file's box; & marks the access key, unique in the dialog
    QLabel *musicLabel = label(QStringLiteral("musicFileLabel"), tr("Music &MIDI file"), musicGroup, 8,
                               36, 70, 13);
    m_musicFileBox = new QLineEdit(musicGroup);
    m_musicFileBox->setObjectName(QStringLiteral("musicFileBox"));
    m_musicFileBox->setGeometry(88, 32, 225, 21);
    m_musicFileBox->setReadOnly(true);
    // read-only shows in the button face, as a box the player cannot type into
    QPalette face = m_musicFileBox->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    m_musicFileBox->setPalette(face);
    musicLabel->setBuddy(m_musicFileBox);
    m_browseButton = new QToolButton(musicGroup);
    m_browseButton->setObjectName(QStringLiteral("browseButton"));
    m_browseButton->setText(QStringLiteral("..."));
    m_browseButton->setGeometry(312, 32, 21, 21);
    m_browseButton->setFocusPolicy(Qt::NoFocus);
    m_browseButton->setAccessibleName(browseTitle());
    // the button takes no focus: Space, F4 or Alt+Down in the file name box
    // choose the file from the keyboard
    //: the tooltip of the "..." button beside the music file's box; Space is the key of that name
    m_browseButton->setToolTip(tr("Choose the MIDI file (Space in the file name box)"));
    m_musicFileBox->installEventFilter(this);

    //: Preferences: the title of the group of the speed of the balls' motion
    auto *speedGroup = new QGroupBox(tr("Animation"), this);
    speedGroup->setObjectName(QStringLiteral("speedGroup"));
    speedGroup->setGeometry(4, 68, 345, 53);
    //: Preferences: the label of the slider of the speed of animation
    QLabel *speedLabel = label(QStringLiteral("speedLabel"), tr("Speed of animation"), speedGroup, 8, 16, 91, 13);
    m_speedSlider = new QSlider(Qt::Horizontal, speedGroup);
    m_speedSlider->setObjectName(QStringLiteral("speedSlider"));
    m_speedSlider->setGeometry(136, 12, 189, 21);
    m_speedSlider->setRange(0, SlowestSpeed);
    m_speedSlider->setTickInterval(10);
    m_speedSlider->setTickPosition(QSlider::TicksBelow);
    m_speedSlider->setFocusPolicy(Qt::StrongFocus);
    speedLabel->setBuddy(m_speedSlider);
    //: Preferences: below the left end of the speed slider; a short word
    label(QStringLiteral("fastestLabel"), tr("Fastest"), speedGroup, 124, 36, 34, 13);
    //: Preferences: below the right end of the speed slider; a short word
    label(QStringLiteral("slowestLabel"), tr("Slowest"), speedGroup, 300, 36, 37, 13);

    //: Preferences: the title of the group of the two volume sliders
    auto *volumeGroup = new QGroupBox(tr("Volume"), this);
    volumeGroup->setObjectName(QStringLiteral("volumeGroup"));
    volumeGroup->setGeometry(4, 124, 345, 61);
    auto volumeRow = [this, volumeGroup](const char *name, const QString &caption, int y) {
        QLabel *title = label(QString::fromLatin1(name) + QStringLiteral("Label"), caption, volumeGroup, 8, y + 4, 80, 13);
        auto *slider = new QSlider(Qt::Horizontal, volumeGroup);
        slider->setObjectName(QString::fromLatin1(name) + QStringLiteral("Slider"));
        slider->setGeometry(96, y, 189, 21);
        slider->setRange(0, 100);
        slider->setSingleStep(5);
        slider->setPageStep(10);
        slider->setValue(100);
        slider->setFocusPolicy(Qt::StrongFocus);
        title->setBuddy(slider);
        QLabel *value = label(QString::fromLatin1(name) + QStringLiteral("Value"), QString(), volumeGroup, 292, y + 4, 45, 13);
        auto show = [this, slider, value](int percent) {
            //: Preferences: a volume beside its slider; %1 the percentage (0 to 100)
            value->setText(tr("%1 %").arg(QLocale().toString(percent)));
            slider->setAccessibleDescription(value->text());
        };
        show(slider->value());
        connect(slider, &QSlider::valueChanged, this, show);
        connect(slider, &QSlider::valueChanged, this, [this] { emit volumesChanged(effectsVolume(), musicVolume()); });
        return slider;
    };
    //: Preferences: the label of the volume slider of the sound effects; & marks the access key, unique in the dialog
    m_effectsSlider = volumeRow("effectsVolume", tr("&Effects"), 12);
    //: Preferences: the label of the volume slider of the music; & marks the access key, unique in the dialog
    m_musicSlider = volumeRow("musicVolume", tr("M&usic"), 34);

    m_okButton = addOkButton(QRect(192, 192, 75, 25));
    m_cancelButton = addCancelButton(QRect(272, 192, 75, 25));

    setTabOrder(m_musicFileBox, m_okButton);
    setTabOrder(m_okButton, m_cancelButton);
    setTabOrder(m_cancelButton, m_speedSlider);
    setTabOrder(m_speedSlider, m_effectsSlider);
    setTabOrder(m_effectsSlider, m_musicSlider);

    connect(m_browseButton, &QToolButton::clicked, this, &PreferencesDialog::browseMusicFile);
}

void PreferencesDialog::setMusicFile(const QString &path)
{
    m_musicFileBox->setText(path);
    // setText leaves the cursor at the end, which would scroll a long path to its tail; moving it
    // to 0 shows the beginning.
    m_musicFileBox->setCursorPosition(0);
}

QString PreferencesDialog::musicFile() const
{
    return m_musicFileBox->text();
}

// The slider itself clamps to the range set in the constructor, so 150 becomes 100 and -5 becomes
// 0.
void PreferencesDialog::setAnimSpeed(int speed)
{
    m_speedSlider->setValue(speed);
}

int PreferencesDialog::animSpeed() const
{
    return m_speedSlider->value();
}

void PreferencesDialog::setVolumes(int effects, int music)
{
    m_effectsSlider->setValue(effects);
    m_musicSlider->setValue(music);
}

int PreferencesDialog::effectsVolume() const
{
    return m_effectsSlider->value();
}

int PreferencesDialog::musicVolume() const
{
    return m_musicSlider->value();
}

bool PreferencesDialog::eventFilter(QObject *watched, QEvent *event)
{
    // the "..." button is not on the Tab key's round: the file name box,
    // which is, opens the choice as a drop-down list opens
    if (watched == m_musicFileBox && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool altDown = key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier);
        // Space counts only without modifiers, F4 with or without them, and Down only when Alt is
        // among those held.
        if ((key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) || key->key() == Qt::Key_F4 || altDown) {
            browseMusicFile();
            // Stops the key here, so that the box does not handle it as well.
            return true;
        }
    }
    return DialogFrame::eventFilter(watched, event);
}

// The name is stored only as the last step, after the choice and the check, so each early return
// leaves the previous file in place. The current name is proposed in the file dialog.
void PreferencesDialog::browseMusicFile()
{
    const QString chosen = FileDialogs::chooseExistingFile(this, browseTitle(), m_musicFileBox->text(), midiFilter());
    if (chosen.isEmpty())
        return;
    // Calling an empty std::function throws std::bad_function_call, which the handler below would
    // report as a refused file. Without a check set, a chosen file is taken as it is.
    if (m_musicCheck) {
        try {
            m_musicCheck(chosen);
        } catch (const std::exception &e) {
            // The exception's text is read as UTF-8, so a music check must encode its message that
            // way for other than plain ASCII letters to show correctly.
            showErrorBox(this, QString::fromUtf8(e.what()));
            return;
        }
    }
    setMusicFile(chosen);
}

/*
 * Lets the player choose a music file and an animation speed, with the widgets themselves as the
 * only storage: the setters write to them and the getters read them back. The caller therefore
 * fills both before opening and reads them after OK. Browsing changes just the path shown.
 */
#include "TForm5.h"

#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

namespace {
constexpr int HelpPreferences = 45;
// A larger value means a slower animation, so the slider's right end is the slowest.
constexpr int SlowestSpeed = 100;

}

const QString TForm5::MidiFilter = QStringLiteral("MIDI files (*.mid *.midi *.rmi)");
const QString TForm5::BrowseTitle = QStringLiteral("Set music MIDI file");

TForm5::TForm5(QWidget *parent)
    : DialogFrame(357, 157, HelpPreferences, parent)
{
    setWindowTitle(QStringLiteral("Preferences"));

    GroupBox1 = new QGroupBox(QStringLiteral("Music"), this);
    GroupBox1->setGeometry(4, 4, 345, 61);
    Label3 = placeLabel(QStringLiteral("Quorvel can play any MIDI file during game"), GroupBox1, 8, 16, 218, 13);
    Label1 = placeLabel(QStringLiteral("Music &MIDI file"), GroupBox1, 8, 36, 70, 13);
    EditMIDI = new QLineEdit(GroupBox1);
    EditMIDI->setGeometry(88, 32, 225, 21);
    EditMIDI->setReadOnly(true);
    // read-only shows in the button face, as a box the player cannot type into
    QPalette face = EditMIDI->palette();
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    EditMIDI->setPalette(face);
    // The label's access key moves the focus to the path, which can still be selected and copied
    // although it is read-only.
    Label1->setBuddy(EditMIDI);
    BrowseMIDI = new QToolButton(GroupBox1);
    BrowseMIDI->setText(QStringLiteral("..."));
    BrowseMIDI->setGeometry(312, 32, 21, 21);
    BrowseMIDI->setFocusPolicy(Qt::NoFocus);

    GroupBox2 = new QGroupBox(QStringLiteral("Animation"), this);
    GroupBox2->setGeometry(4, 68, 345, 53);
    Label5 = placeLabel(QStringLiteral("Speed of animation"), GroupBox2, 8, 16, 91, 13);
    TrackBar1 = new QSlider(Qt::Horizontal, GroupBox2);
    TrackBar1->setGeometry(136, 12, 189, 21);
    TrackBar1->setRange(0, SlowestSpeed);
    TrackBar1->setTickInterval(10);
    TrackBar1->setTickPosition(QSlider::TicksBelow);
    // Both Tab and a mouse click give the slider the focus, so the arrow keys can then move it.
    TrackBar1->setFocusPolicy(Qt::StrongFocus);
    Label7 = placeLabel(QStringLiteral("Fastest"), GroupBox2, 124, 36, 34, 13);
    Label8 = placeLabel(QStringLiteral("Slowest"), GroupBox2, 300, 36, 37, 13);

    Button9 = addOkButton(QRect(192, 128, 75, 25));
    Button10 = addCancelButton(QRect(272, 128, 75, 25));

    // The slider comes last, after the two buttons; the browse button takes no focus and is left
    // out.
    setTabOrder(EditMIDI, Button9);
    setTabOrder(Button9, Button10);
    setTabOrder(Button10, TrackBar1);

    connect(BrowseMIDI, &QToolButton::clicked, this, &TForm5::BrowseMIDIClick);
}

void TForm5::setMusicFile(const QString &path)
{
    EditMIDI->setText(path);
    // Setting the text leaves the cursor at its end, which would show only the tail of a long
    // path; this brings its start into view.
    EditMIDI->setCursorPosition(0);
}

QString TForm5::musicFile() const
{
    return EditMIDI->text();
}

void TForm5::setAnimSpeed(int speed)
{
    // The slider limits the value to its range: 130 becomes 100 and -5 becomes 0.
    TrackBar1->setValue(speed);
}

int TForm5::animSpeed() const
{
    return TrackBar1->value();
}

void TForm5::BrowseMIDIClick()
{
    const QString chosen = chooseExistingFile(this, BrowseTitle, EditMIDI->text(), MidiFilter);
    // A cancelled dialog returns an empty text, and the former path then stays.
    if (!chosen.isEmpty())
        setMusicFile(chosen);
}

QString TForm5::chooseExistingFile(QWidget *parent, const QString &title, const QString &proposed,
                                   const QString &filter)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(filter);
    // A proposed name with a path also makes the dialog open in that file's folder.
    if (!proposed.isEmpty())
        dialog.selectFile(proposed);
    // Accepting without a file counts as cancelling, so constFirst below never meets an empty
    // list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Music files that cannot be background music: refused in Preferences with
// the reason, and, when stored, leaving the player's Music option as it was.
#include "WindowRig.h"
#include "QtTestClasses.h"

#include "MainMenu.h"
#include "SettingsStore.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

namespace {

QByteArray big32(uint32_t v)
{
    const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    return QByteArray(bytes, 4);
}

QByteArray header(unsigned format, unsigned tracks, unsigned division, uint32_t length = 6)
{
    const char fields[6] = {char(format >> 8), char(format), char(tracks >> 8), char(tracks), char(division >> 8),
                            char(division)};
    return "MThd" + big32(length) + QByteArray(fields, 6);
}

QByteArray track(const QByteArray &events)
{
    return "MTrk" + big32(uint32_t(events.size())) + events;
}

const QByteArray EndOfTrack("\x00\xff\x2f\x00", 4);
const QByteArray Note("\x00\x90\x3c\x64\x60\x80\x3c\x40", 8);

void write(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

} // namespace

class TestMusicFile : public QObject
{
    Q_OBJECT

private slots:
    void hostileFileRefusedInPreferences_data();
    void hostileFileRefusedInPreferences();
    void missingStoredFileKeepsTheMusicOption();
};

void TestMusicFile::hostileFileRefusedInPreferences_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason");
    QByteArray tracks = header(1, 3000, 96);
    for (int i = 0; i < 3000; ++i)
        tracks += track(EndOfTrack);
    QTest::newRow("impossible header length")
        << header(0, 1, 96, 0xfffffff0) + track(Note + EndOfTrack)
        << "the MIDI file is damaged at byte 4: its header is not one of a MIDI file that can be played";
    QTest::newRow("0x0FFFFFFF-long meta event")
        << header(0, 1, 96) + track(QByteArray("\x00\xff\x01\xff\xff\xff\x7ftext", 11) + EndOfTrack)
        << "the MIDI file is damaged at byte 23: an event runs past the end of its track";
    QTest::newRow("3,000 tracks") << tracks << "the MIDI file has 3000 tracks; background music may have at most 255";
    QTest::newRow("larger than 4 MB") << header(0, 1, 96) + track(QByteArray(5 * 1024 * 1024, '\0'))
                                      << "the MIDI file is larger than 4 MB, too large for background music";
    // one note held for two hours at 96 ticks a quarter and 120 a minute
    QTest::newRow("two hours") << header(0, 1, 96) + track(QByteArray("\x00\x90\x3c\x64\xd4\xb0\x00\x80\x3c\x40", 10) + EndOfTrack)
                               << "the MIDI file plays for 120 minutes; background music may play for at most 60";
    QTest::newRow("SMPTE timing") << header(0, 1, 0xe7 << 8 | 40) + track(Note + EndOfTrack)
                                  << "the MIDI file is timed in SMPTE frames, which the synthesizer does not play";
}

// A hostile file picked with "..." is refused with its reason and the box
// keeps the file named before; the same file given to OK (as a stored one
// would come) is refused again, and nothing of the dialog is applied or
// stored: the music file, the speed and the store stay as they were.
void TestMusicFile::hostileFileRefusedInPreferences()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);
    Rig rig;
    rig.start();
    const QString hostile = rig.store.filePath(QStringLiteral("hostile.mid"));
    write(hostile, contents);
    const QString before = rig.sound->music.fileName();
    const int speed = rig.e().state().AnimSpeed;

    QStringList shown;
    QString boxAfterPick;
    whenModal([&](QWidget *w) {
        auto *d = qobject_cast<PreferencesDialog *>(w);
        QVERIFY(d);
        answerFileDialog(hostile);
        answerErrorBox(&shown);
        d->browseButton()->click();
        boxAfterPick = d->musicFile();
        d->setMusicFile(hostile);
        d->speedSlider()->setValue(90);
        answerErrorBox(&shown);
        d->okButton()->click();
    });
    rig.window->menu()->preferencesAction->trigger();

    QCOMPARE(boxAfterPick, before);
    const QString expected = hostile + QStringLiteral(": ") + reason + QLatin1Char('.');
    QCOMPARE(shown, QStringList({expected, expected}));
    QCOMPARE(rig.sound->music.fileName(), before);
    QCOMPARE(rig.e().state().AnimSpeed, speed);
    SettingsStore store(rig.storeFile());
    QCOMPARE(store.ReadText(QString(), QStringLiteral("MIDI Music"), QStringLiteral("none")), QStringLiteral("none"));
    QCOMPARE(store.ReadText(QString(), QStringLiteral("Anim Speed"), QStringLiteral("none")), QStringLiteral("none"));
}

// A stored music file that has gone away: the music is off for this run and
// the player is told once why; the Music option comes back as the player set
// it when Preferences opens a file that plays, and closing stores it as the
// player set it, with the stored file as it was when none was chosen.
void TestMusicFile::missingStoredFileKeepsTheMusicOption()
{
    for (bool choosePlayable : {false, true}) {
        Rig rig;
        const QString missing = rig.store.filePath(QStringLiteral("gone.mid"));
        {
            SettingsStore preset(rig.storeFile());
            preset.WriteText(QString(), QStringLiteral("MIDI Music"), missing);
            preset.WriteBool(QString(), QStringLiteral("Music"), true);
        }
        QStringList shown;
        answerErrorBox(&shown);
        rig.start();
        QTRY_COMPARE(shown.size(), 1);
        QVERIFY2(shown[0].startsWith(missing + QStringLiteral(": No such file or directory\n")), qPrintable(shown[0]));
        QAction *music = rig.window->menu()->musicAction;
        QVERIFY(!music->isChecked());
        QVERIFY(!music->isEnabled());

        const QString playable = QStringLiteral(QUORVEL_RUNTIME_DIR "/Clouds.mid");
        if (choosePlayable) {
            whenModal([playable](QWidget *w) {
                auto *d = qobject_cast<PreferencesDialog *>(w);
                QVERIFY(d);
                d->setMusicFile(playable);
                d->okButton()->click();
            });
            rig.window->menu()->preferencesAction->trigger();
            if (!rig.sound->music.isOpen())
                QSKIP("no audio output or sound font here for the music player");
            QVERIFY(music->isEnabled());
            QVERIFY(music->isChecked());
        }

        rig.window->close();
        QTest::qWait(50);
        QCOMPARE(shown.size(), 1);
        SettingsStore store(rig.storeFile());
        QCOMPARE(store.ReadText(QString(), QStringLiteral("Music"), QString()), QStringLiteral("1"));
        QCOMPARE(store.ReadText(QString(), QStringLiteral("MIDI Music"), QString()), choosePlayable ? playable : missing);
    }
}

QUORVEL_TEST_CLASS(TestMusicFile)
#include "MusicFileTest.moc"

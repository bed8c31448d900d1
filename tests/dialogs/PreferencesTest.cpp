// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogTestKit.h"
#include "QtTestClasses.h"

#include "PreferencesDialog.h"

#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

namespace {
void touch(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::WriteOnly);
}

// What the music file dialog showed, and the file it was answered with.
struct BrowseAnswer
{
    QString title;
    QStringList filters;
    QStringList proposed;
    bool existingOnly = false;
    std::unique_ptr<ModalAnswer> answer;

    explicit BrowseAnswer(const QString &pick)
    {
        answer = ModalAnswer::when<QFileDialog>([this, pick](QFileDialog *d) {
            title = d->windowTitle();
            filters = d->nameFilters();
            proposed = d->selectedFiles();
            existingOnly = d->fileMode() == QFileDialog::ExistingFile;
            if (pick.isEmpty()) {
                d->reject();
            } else {
                typeFileName(d, pick);
                static_cast<QDialog *>(d)->accept();
            }
        });
    }
};
}

class PreferencesTest : public QObject
{
    Q_OBJECT

private slots:
    // The dialog shows the file and speed it was given; after OK the main
    // window reads the file picked with "..." and the speed of the slider.
    void okReturnsChosenFileAndSpeed()
    {
        QTemporaryDir dir;
        const QString current = dir.filePath("Clouds.mid");
        const QString picked = dir.filePath("Other tune.midi");
        touch(current);
        touch(picked);
        PreferencesDialog f;
        f.setMusicFile(current);
        f.setAnimSpeed(50);
        BrowseAnswer browse(picked);
        auto answer = ModalAnswer::when<PreferencesDialog>([&](PreferencesDialog *d) {
            QCOMPARE(d->musicFileBox()->text(), current);
            QCOMPARE(d->speedSlider()->value(), 50);
            d->browseButton()->click();
            d->speedSlider()->setFocus();
            QTest::keyClick(d->speedSlider(), Qt::Key_Home);
            QTest::keyClick(d->speedSlider(), Qt::Key_Right);
            d->okButton()->click();
        });
        QCOMPARE(f.exec(), int(QDialog::Accepted));
        QVERIFY(answer->seen());
        QVERIFY(browse.answer->seen());
        QCOMPARE(browse.title, QString("Set music MIDI file"));
        QCOMPARE(browse.filters, QStringList{"MIDI files (*.mid *.midi *.rmi)"});
        QVERIFY(browse.existingOnly);
        QCOMPARE(browse.proposed, QStringList{current});
        QCOMPARE(f.musicFile(), picked);
        QCOMPARE(f.animSpeed(), 1);
    }

    // Cancelling the file dialog keeps the file; cancelling the Preferences
    // dialog is reported as such, whatever was picked meanwhile.
    void cancelKeepsOrReportsNothing()
    {
        QTemporaryDir dir;
        const QString current = dir.filePath("Clouds.mid");
        touch(current);
        PreferencesDialog f;
        f.setMusicFile(current);
        f.setAnimSpeed(100);
        BrowseAnswer browse{QString()};
        auto answer = ModalAnswer::when<PreferencesDialog>([&](PreferencesDialog *d) {
            d->browseButton()->click();
            QTest::keyClick(d->musicFileBox(), Qt::Key_Escape);
        });
        QCOMPARE(f.exec(), int(QDialog::Rejected));
        QVERIFY(browse.answer->seen());
        QCOMPARE(f.musicFile(), current);
    }

    // The speed runs from 0 to 100 with a tick every 10; values outside stop at the ends.
    void speedRange_data()
    {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("shown");
        QTest::newRow("fastest") << 0 << 0;
        QTest::newRow("default") << 50 << 50;
        QTest::newRow("slowest") << 100 << 100;
        QTest::newRow("below") << -7 << 0;
        QTest::newRow("above") << 250 << 100;
    }
    void speedRange()
    {
        QFETCH(int, given);
        QFETCH(int, shown);
        PreferencesDialog f;
        f.setAnimSpeed(given);
        QCOMPARE(f.animSpeed(), shown);
        QCOMPARE(f.speedSlider()->tickInterval(), 10);
        QCOMPARE(f.speedSlider()->tickPosition(), QSlider::TicksBelow);
    }

    // The file name changes only through "...": the box is read-only, and
    // Tab visits the box, OK, Cancel, the speed and the two volumes, never
    // the "..." button; Alt+E and Alt+U reach the volumes.
    void fileBoxReadOnlyAndTabOrder()
    {
        PreferencesDialog f;
        f.setMusicFile("/music/Clouds.mid");
        QVERIFY(showActive(&f));
        f.musicFileBox()->setFocus();
        QTest::keyClicks(f.musicFileBox(), "xyz");
        QCOMPARE(f.musicFile(), QString("/music/Clouds.mid"));
        const QList<QWidget *> order{f.musicFileBox(), f.okButton(), f.cancelButton(), f.speedSlider(),
                                     f.effectsVolumeSlider(), f.musicVolumeSlider(), f.musicFileBox()};
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), order[i]);
        }
        QTest::keyClick(&f, Qt::Key_M, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), f.musicFileBox());
        QTest::keyClick(&f, Qt::Key_E, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), f.effectsVolumeSlider());
        QTest::keyClick(&f, Qt::Key_U, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), f.musicVolumeSlider());
    }

    // A volume moved is told at once, and the value beside it follows.
    void volumesToldAsTheyMove()
    {
        PreferencesDialog f;
        f.setVolumes(120, -4);
        QCOMPARE(f.effectsVolume(), 100);
        QCOMPARE(f.musicVolume(), 0);
        QList<std::pair<int, int>> told;
        connect(&f, &PreferencesDialog::volumesChanged, &f, [&told](int e, int m) { told.append({e, m}); });
        f.effectsVolumeSlider()->setFocus();
        QTest::keyClick(f.effectsVolumeSlider(), Qt::Key_PageDown);
        QCOMPARE(told, (QList<std::pair<int, int>>{{90, 0}}));
        auto *value = f.findChild<QLabel *>(QStringLiteral("effectsVolumeValue"));
        QVERIFY(value);
        QVERIFY(value->text().startsWith(QStringLiteral("90")));
    }
};

QUORVEL_TEST_CLASS(PreferencesTest)
#include "PreferencesTest.moc"

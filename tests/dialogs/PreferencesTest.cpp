#include "DialogTestKit.h"

#include "TForm5.h"

#include <QFile>
#include <QFileDialog>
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
        TForm5 f;
        f.setMusicFile(current);
        f.setAnimSpeed(50);
        BrowseAnswer browse(picked);
        auto answer = ModalAnswer::when<TForm5>([&](TForm5 *d) {
            QCOMPARE(d->EditMIDI->text(), current);
            QCOMPARE(d->TrackBar1->value(), 50);
            d->BrowseMIDI->click();
            d->TrackBar1->setFocus();
            QTest::keyClick(d->TrackBar1, Qt::Key_Home);
            QTest::keyClick(d->TrackBar1, Qt::Key_Right);
            d->Button9->click();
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
        TForm5 f;
        f.setMusicFile(current);
        f.setAnimSpeed(100);
        BrowseAnswer browse{QString()};
        auto answer = ModalAnswer::when<TForm5>([&](TForm5 *d) {
            d->BrowseMIDI->click();
            QTest::keyClick(d->EditMIDI, Qt::Key_Escape);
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
        TForm5 f;
        f.setAnimSpeed(given);
        QCOMPARE(f.animSpeed(), shown);
        QCOMPARE(f.TrackBar1->tickInterval(), 10);
        QCOMPARE(f.TrackBar1->tickPosition(), QSlider::TicksBelow);
    }

    // The file name changes only through "...": the box is read-only, and
    // Tab visits the box, OK, Cancel and the slider, never the "..." button.
    void fileBoxReadOnlyAndTabOrder()
    {
        TForm5 f;
        f.setMusicFile("/music/Clouds.mid");
        QVERIFY(showActive(&f));
        f.EditMIDI->setFocus();
        QTest::keyClicks(f.EditMIDI, "xyz");
        QCOMPARE(f.musicFile(), QString("/music/Clouds.mid"));
        const QList<QWidget *> order{f.EditMIDI, f.Button9, f.Button10, f.TrackBar1, f.EditMIDI};
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), order[i]);
        }
        QTest::keyClick(&f, Qt::Key_M, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), f.EditMIDI);
    }
};

QTEST_MAIN(PreferencesTest)
#include "PreferencesTest.moc"

#include "DialogTestKit.h"

#include "FileDialogs.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace {
// What a file dialog showed when it opened.
struct Seen
{
    QString title;
    QStringList filters;
    QString suffix;
    QStringList proposed;
    QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    bool confirmsOverwrite = false;
};

// Answers the next file dialog with `pick` (relative to its folder or
// absolute), or cancels it when pick is empty.
std::unique_ptr<ModalAnswer> answerFileDialog(Seen &seen, const QString &pick)
{
    return ModalAnswer::when<QFileDialog>([&seen, pick](QFileDialog *d) {
        seen.title = d->windowTitle();
        seen.filters = d->nameFilters();
        seen.suffix = d->defaultSuffix();
        seen.proposed = d->selectedFiles();
        seen.mode = d->acceptMode();
        seen.fileMode = d->fileMode();
        seen.confirmsOverwrite = !d->testOption(QFileDialog::DontConfirmOverwrite);
        if (pick.isEmpty()) {
            d->reject();
        } else {
            typeFileName(d, pick);
            static_cast<QDialog *>(d)->accept();
        }
    });
}
}

class FileDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    // A name typed without an extension gets ".qvs"; the next save proposes
    // the name chosen last, and a cancelled dialog forgets nothing.
    void saveAddsSuffixAndRemembersName()
    {
        QTemporaryDir dir;
        FileDialogs dialogs;
        Seen seen;
        auto answer = answerFileDialog(seen, dir.filePath("game"));
        const QString chosen = dialogs.chooseSaveFile(nullptr);
        QVERIFY(answer->seen());
        QCOMPARE(chosen, dir.filePath("game.qvs"));
        QCOMPARE(seen.mode, QFileDialog::AcceptSave);
        QCOMPARE(seen.filters, QStringList{"Quorvel saved game (*.qvs)"});
        QCOMPARE(seen.suffix, QString("qvs"));
        QVERIFY(seen.confirmsOverwrite);

        answer = answerFileDialog(seen, QString());
        QCOMPARE(dialogs.chooseSaveFile(nullptr), QString());
        QCOMPARE(seen.proposed, QStringList{dir.filePath("game.qvs")});
        QCOMPARE(dialogs.lastSaveName(), dir.filePath("game.qvs"));
    }

    // Saving onto an existing file asks first; only Yes replaces it.
    void saveOverExistingFileAsks_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void saveOverExistingFileAsks()
    {
        QFETCH(bool, replace);
        QTemporaryDir dir;
        const QString existing = dir.filePath("old.qvs");
        {
            QFile f(existing);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        FileDialogs dialogs;
        Seen seen;
        bool asked = false;
        auto question = ModalAnswer::when<QMessageBox>([&](QMessageBox *box) {
            asked = true;
            box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        // the question blocks the file dialog's accept; refusing leaves it open, so cancel it then
        auto answer = ModalAnswer::when<QFileDialog>([&](QFileDialog *d) {
            typeFileName(d, existing);
            static_cast<QDialog *>(d)->accept();
            if (d->isVisible())
                d->reject();
        });
        const QString chosen = dialogs.chooseSaveFile(nullptr);
        QVERIFY(asked);
        QCOMPARE(chosen, replace ? existing : QString());
    }

    // The open dialog has its own title, takes existing files only and
    // remembers its own last name, apart from the save dialog's.
    void openRemembersItsOwnName()
    {
        QTemporaryDir dir;
        const QString saved = dir.filePath("kept.qvs");
        {
            QFile f(saved);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        FileDialogs dialogs;
        Seen seen;
        auto answer = answerFileDialog(seen, saved);
        QCOMPARE(dialogs.chooseOpenFile(nullptr), saved);
        QCOMPARE(seen.title, QString("Load saved game"));
        QCOMPARE(seen.mode, QFileDialog::AcceptOpen);
        QCOMPARE(seen.fileMode, QFileDialog::ExistingFile);
        QCOMPARE(seen.filters, QStringList{"Quorvel saved game (*.qvs)"});
        QCOMPARE(seen.suffix, QString("qvs"));

        answer = answerFileDialog(seen, QString());
        QCOMPARE(dialogs.chooseOpenFile(nullptr), QString());
        QCOMPARE(seen.proposed, QStringList{saved});
        QCOMPARE(dialogs.lastSaveName(), QString());
    }
};

QTEST_MAIN(FileDialogsTest)
#include "FileDialogsTest.moc"

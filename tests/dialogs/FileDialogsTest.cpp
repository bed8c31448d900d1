// SPDX-License-Identifier: GPL-3.0-or-later
#include "DialogTestKit.h"
#include "QtTestClasses.h"

#include "FileDialogs.h"
#include "PlainFileIcons.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

namespace {
// What a file dialog showed when it opened.
struct Seen
{
    QString title;
    QStringList filters;
    QString suffix;
    QStringList proposed;
    QString folder;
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
        seen.folder = d->directory().absolutePath();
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
        // a cancelled dialog leaves the name as it was
        answer = answerFileDialog(seen, QString());
        QCOMPARE(dialogs.chooseSaveFile(nullptr), QString());
        QCOMPARE(seen.proposed, QStringList{dir.filePath("game.qvs")});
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
        // a load names no file for the next save
        answer = answerFileDialog(seen, QString());
        QCOMPARE(dialogs.chooseSaveFile(nullptr), QString());
        QVERIFY(!seen.proposed.contains(saved));
    }

    // At first both dialogs open in the user's documents folder: the one the
    // desktop names, else "Documents" in the home folder, else the home
    // folder itself.
    void firstFolderIsTheDocumentsFolder_data()
    {
        QTest::addColumn<QString>("makeFolder");
        QTest::addColumn<QString>("userDirs");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QString() << QString() << QString();
        QTest::newRow("Documents") << "Documents" << QString() << "Documents";
        QTest::newRow("named by the desktop") << "Dokumente" << "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n"
                                              << "Dokumente";
        QTest::newRow("named but missing") << QString() << "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n" << QString();
    }
    void firstFolderIsTheDocumentsFolder()
    {
        QFETCH(QString, makeFolder);
        QFETCH(QString, userDirs);
        QFETCH(QString, expected);
        QTemporaryDir home;
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(".config")));
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", oldHome);
            qputenv("XDG_CONFIG_HOME", oldConfig);
        });
        if (!makeFolder.isEmpty())
            QVERIFY(QDir(home.path()).mkpath(makeFolder));
        if (!userDirs.isEmpty()) {
            QVERIFY(QDir(home.path()).mkpath(".config"));
            QFile f(home.filePath(".config/user-dirs.dirs"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(userDirs.toUtf8());
        }
        const QString folder = QDir(home.path()).absoluteFilePath(expected.isEmpty() ? "." : expected);
        FileDialogs dialogs;
        Seen seen;
        auto answer = answerFileDialog(seen, QString());
        dialogs.chooseOpenFile(nullptr);
        QCOMPARE(seen.folder, QDir::cleanPath(folder));
        answer = answerFileDialog(seen, QString());
        dialogs.chooseSaveFile(nullptr);
        QCOMPARE(seen.folder, QDir::cleanPath(folder));
    }

    // A file chosen in either dialog makes its folder the one both open in
    // next; each proposes its own last name only while it lies there. A
    // remembered folder is taken when it exists, and a folder removed since
    // gives way to the first one.
    void dialogsFollowTheFolderLastChosen()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("a"));
        QVERIFY(QDir(dir.path()).mkpath("b"));
        const QString a = dir.filePath("a");
        const QString b = dir.filePath("b");
        const QString kept = dir.filePath("b/kept.qvs");
        {
            QFile f(kept);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        FileDialogs dialogs;
        Seen seen;
        auto answer = answerFileDialog(seen, dir.filePath("a/game"));
        QCOMPARE(dialogs.chooseSaveFile(nullptr), dir.filePath("a/game.qvs"));
        QCOMPARE(dialogs.folder(), a);

        answer = answerFileDialog(seen, kept);
        QCOMPARE(dialogs.chooseOpenFile(nullptr), kept);
        QCOMPARE(seen.folder, a);
        QCOMPARE(dialogs.folder(), b);

        // the last saved name lies in "a", so the save dialog opens in "b" without it
        answer = answerFileDialog(seen, QString());
        dialogs.chooseSaveFile(nullptr);
        QCOMPARE(seen.folder, b);
        QVERIFY(!seen.proposed.contains(dir.filePath("a/game.qvs")));
        answer = answerFileDialog(seen, QString());
        dialogs.chooseOpenFile(nullptr);
        QCOMPARE(seen.proposed, QStringList{kept});

        // a remembered folder; an empty text and a missing folder change nothing
        dialogs.setFolder(a);
        dialogs.setFolder(QString());
        dialogs.setFolder(dir.filePath("gone"));
        QCOMPARE(dialogs.folder(), a);
        answer = answerFileDialog(seen, QString());
        dialogs.chooseOpenFile(nullptr);
        QCOMPARE(seen.folder, a);

        QVERIFY(QDir(a).removeRecursively());
        answer = answerFileDialog(seen, QString());
        dialogs.chooseOpenFile(nullptr);
        QCOMPARE(seen.folder, QDir(FileDialogs::firstFolder()).absolutePath());
    }

    // The kernel's folders, whose files may never answer a read, are not
    // opened by themselves, also through a link; a folder that only looks
    // like one is.
    void systemFoldersAreNotOpened()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkpath("proc"));
        QVERIFY(QFile::link(QStringLiteral("/proc"), dir.filePath("to-proc")));
        for (const QString &system : {QStringLiteral("/proc"), QStringLiteral("/proc/self"), QStringLiteral("/sys"),
                                      QStringLiteral("/dev"), dir.filePath("to-proc")})
            QVERIFY2(FileDialogs::systemFolder(system), qPrintable(system));
        QVERIFY(!FileDialogs::systemFolder(dir.filePath("proc")));
        QVERIFY(!FileDialogs::systemFolder(QDir::rootPath()));

        FileDialogs dialogs;
        dialogs.setFolder(dir.path());
        dialogs.setFolder(QStringLiteral("/proc"));
        QCOMPARE(dialogs.folder(), dir.path());
        Seen seen;
        auto answer = answerFileDialog(seen, QString());
        dialogs.chooseOpenFile(nullptr);
        QCOMPARE(seen.folder, dir.path());
    }

    // The dialogs' list names a file's type from its name alone: a file
    // without a known ending that holds a picture is not read to say so.
    void typesComeFromNamesAlone()
    {
        QTemporaryDir dir;
        const QString picture = dir.filePath("no-ending");
        {
            QFile f(picture);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray::fromHex("89504e470d0a1a0a0000000d49484452"));
        }
        QMimeDatabase mimes;
        QCOMPARE(mimes.mimeTypeForFile(picture).name(), QStringLiteral("image/png"));
        const QString unknown = mimes.mimeTypeForName(QStringLiteral("application/octet-stream")).comment();
        QCOMPARE(PlainFileIcons().type(QFileInfo(picture)), unknown);
    }
};

QUORVEL_TEST_CLASS(FileDialogsTest)
#include "FileDialogsTest.moc"

// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileDialogs.h"

#include "DialogFrame.h"
#include "PlainFileIcons.h"
#include "WindowZoom.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QTreeView>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>

const QString FileDialogs::SavedGameSuffix = QStringLiteral("qvs");

QString FileDialogs::savedGameFilter()
{
    //: a file type in the file dialogs; the pattern in brackets stays as it is
    return QCoreApplication::translate("FileDialogs", "Quorvel saved game (*.qvs)");
}

QString FileDialogs::openTitle()
{
    //: the title of the file dialog of Game > Load
    return QCoreApplication::translate("FileDialogs", "Load saved game");
}

FileDialogs::FileDialogs()
    : m_folder(firstFolder())
{
}

QString FileDialogs::firstFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // the usual name of the documents folder is given even where it was never made
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

bool FileDialogs::systemFolder(const QString &folder)
{
    // where links lead, so that a link to one of them counts too
    const QString real = QFileInfo(folder).canonicalFilePath();
    for (const char *system : {"/proc", "/sys", "/dev"}) {
        const QString top = QString::fromLatin1(system);
        if (real == top || real.startsWith(top + QLatin1Char('/')))
            return true;
    }
    return false;
}

void FileDialogs::setFolder(const QString &folder)
{
    if (!folder.isEmpty() && QFileInfo(folder).isDir() && !systemFolder(folder))
        m_folder = folder;
}

QString FileDialogs::runInFolder(QFileDialog &dialog, QString &lastName)
{
    // a folder removed since it was chosen (a disc taken out) opens the first one
    const QString folder = QFileInfo(m_folder).isDir() && !systemFolder(m_folder) ? m_folder : firstFolder();
    dialog.setDirectory(folder);
    const bool nameInFolder = !lastName.isEmpty() && QFileInfo(lastName).absolutePath() == QFileInfo(folder).absoluteFilePath();
    const QString chosen = run(dialog, nameInFolder ? lastName : QString(), savedGameFilter());
    if (!chosen.isEmpty()) {
        lastName = chosen;
        m_folder = QFileInfo(chosen).absolutePath();
    }
    return chosen;
}

QString FileDialogs::run(QFileDialog &dialog, const QString &proposed, const QString &filter)
{
    dialog.setNameFilter(filter);
    // No file is read to name its type, whatever folder the player opens.
    // The dialog's list asks from a thread of its own as well, also after the
    // dialog has closed: the provider stays for the program's whole run.
    static PlainFileIcons *const icons = new PlainFileIcons;
    dialog.setIconProvider(icons);
    // at the program's size, as large as it opens at x1 that many times
    const qreal zoom = WindowZoom::program();
    const QSize own = dialog.sizeHint();
    WindowZoom::apply(&dialog, zoom);
    if (zoom != 1) {
        QSize shown = own * zoom;
        if (const QScreen *screen = dialog.screen())
            shown = shown.boundedTo(screen->availableGeometry().size());
        dialog.resize(shown);
        // the file list's columns after the names, which the dialog sets in
        // pixels as it opens: as wide as what they show
        QTimer::singleShot(0, &dialog, [&dialog] {
            for (QTreeView *list : dialog.findChildren<QTreeView *>())
                for (int column = 1; column < list->header()->count(); ++column)
                    list->resizeColumnToContents(column);
        });
    }
    if (!proposed.isEmpty())
        dialog.selectFile(proposed);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    DialogFrame::reactivateParent(&dialog);
    return chosen ? dialog.selectedFiles().constFirst() : QString();
}

QString FileDialogs::chooseSaveFile(QWidget *parent)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(SavedGameSuffix);
    // a link is returned as itself, not as the file it points to
    dialog.setOption(QFileDialog::DontResolveSymlinks);
    dialog.setFont(DialogFrame::dialogFont());
    return runInFolder(dialog, m_saveName);
}

QString FileDialogs::chooseOpenFile(QWidget *parent)
{
    QFileDialog dialog(parent, openTitle());
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(SavedGameSuffix);
    dialog.setOption(QFileDialog::DontResolveSymlinks);
    dialog.setFont(DialogFrame::dialogFont());
    return runInFolder(dialog, m_openName);
}

QString FileDialogs::chooseExistingFile(QWidget *parent, const QString &title, const QString &proposed,
                                        const QString &filter)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return run(dialog, proposed, filter);
}

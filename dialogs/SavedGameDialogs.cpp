/*
 * Shows the save and open dialogs for saved games and returns the chosen path, or an empty text on
 * cancel. Both methods set up their own dialog and pass it, with their own remembered name, to one
 * shared routine, so saving and opening never change each other's proposal.
 */
#include "SavedGameDialogs.h"

#include "DialogFrame.h"

#include <QFileDialog>

const QString SavedGameDialogs::Filter = QStringLiteral("Quorvel saved game (*.qvs)");
const QString SavedGameDialogs::DefaultSuffix = QStringLiteral("qvs");
const QString SavedGameDialogs::OpenTitle = QStringLiteral("Load saved game");

namespace {
// Runs the dialog proposing `remembered`; on a choice, remembers and returns it.
QString runFileDialog(QFileDialog &dialog, QString &remembered)
{
    dialog.setNameFilter(SavedGameDialogs::Filter);
    dialog.setDefaultSuffix(SavedGameDialogs::DefaultSuffix);
    // a link is returned as itself, not as the file it points to
    dialog.setOption(QFileDialog::DontResolveSymlinks);
    dialog.setFont(DialogFrame::dialogFont());
    // Nothing has been chosen yet the first time, so the dialog then opens without a proposal.
    if (!remembered.isEmpty())
        dialog.selectFile(remembered);
    // Leaving here keeps the earlier name, so a cancelled dialog proposes it again next time.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    remembered = dialog.selectedFiles().constFirst();
    return remembered;
}
}

QString SavedGameDialogs::chooseSaveFile(QWidget *parent)
{
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    return runFileDialog(dialog, m_saveName);
}

QString SavedGameDialogs::chooseOpenFile(QWidget *parent)
{
    QFileDialog dialog(parent, OpenTitle);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return runFileDialog(dialog, m_openName);
}

#include "FileDialogs.h"

#include "DialogFrame.h"

#include <QFileDialog>

const QString FileDialogs::SavedGameFilter = QStringLiteral("Quorvel saved game (*.qvs)");
const QString FileDialogs::SavedGameSuffix = QStringLiteral("qvs");
const QString FileDialogs::OpenTitle = QStringLiteral("Load saved game");

QString FileDialogs::run(QFileDialog &dialog, const QString &proposed, const QString &filter)
{
    dialog.setNameFilter(filter);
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
    const QString chosen = run(dialog, m_saveName, SavedGameFilter);
    if (!chosen.isEmpty())
        m_saveName = chosen;
    return chosen;
}

QString FileDialogs::chooseOpenFile(QWidget *parent)
{
    QFileDialog dialog(parent, OpenTitle);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(SavedGameSuffix);
    dialog.setOption(QFileDialog::DontResolveSymlinks);
    dialog.setFont(DialogFrame::dialogFont());
    const QString chosen = run(dialog, m_openName, SavedGameFilter);
    if (!chosen.isEmpty())
        m_openName = chosen;
    return chosen;
}

QString FileDialogs::chooseExistingFile(QWidget *parent, const QString &title, const QString &proposed,
                                        const QString &filter)
{
    QFileDialog dialog(parent, title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return run(dialog, proposed, filter);
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QFileDialog;
class QWidget;

// The program's file dialogs: the saved-game commands' and the music file's.
// The saved-game dialogs both open in the folder of the saved game last
// chosen in either (at first the user's documents folder), and each proposes
// the file name last chosen in it while that file lies in that folder.
class FileDialogs
{
public:
    FileDialogs();

    static const QString SavedGameSuffix; // "qvs", added to a name typed without one
    // "Quorvel saved game (*.qvs)" and "Load saved game", in the player's language.
    static QString savedGameFilter();
    static QString openTitle();

    // The save dialog (the system's own title); asks before replacing an
    // existing file. Returns the chosen path, or the empty text on cancel.
    QString chooseSaveFile(QWidget *parent);
    // The open dialog: an existing file only. Returns the chosen path, or the
    // empty text on cancel.
    QString chooseOpenFile(QWidget *parent);


    // The folder the saved-game dialogs open in next.
    QString folder() const { return m_folder; }
    // Opens the saved-game dialogs in folder from now on (a remembered one);
    // an empty text, a folder that no longer exists, or one of the system's
    // (see systemFolder) leaves the folder as it is.
    void setFolder(const QString &folder);
    // True for the kernel's folders /proc, /sys and /dev and those below
    // them, or a link to one: files there may never answer a read, and a
    // dialog is not opened there by itself.
    static bool systemFolder(const QString &folder);
    // Where the saved-game dialogs open at first: the user's documents
    // folder, or the home folder when there is none.
    static QString firstFolder();

    // A dialog for an existing file, proposing the given name; returns the
    // chosen file's full path, or the empty text when the player cancelled.
    static QString chooseExistingFile(QWidget *parent, const QString &title, const QString &proposed,
                                      const QString &filter);

private:
    // Runs the dialog proposing `proposed`; returns the chosen path or the
    // empty text.
    static QString run(QFileDialog &dialog, const QString &proposed, const QString &filter);
    // Runs a saved-game dialog in the folder, proposing lastName; a chosen
    // file's folder becomes the folder and its path lastName.
    QString runInFolder(QFileDialog &dialog, QString &lastName);

    QString m_saveName;
    QString m_openName;
    QString m_folder;
};

#pragma once

#include <QString>

class QFileDialog;
class QWidget;

// The program's file dialogs: the saved-game commands' and the music file's.
// The saved-game dialogs each remember the file name last chosen in them and
// propose that name the next time they open.
class FileDialogs
{
public:
    static const QString SavedGameFilter; // "Quorvel saved game (*.qvs)"
    static const QString SavedGameSuffix; // "qvs", added to a name typed without one
    static const QString OpenTitle;       // "Load saved game"

    // The save dialog (the system's own title); asks before replacing an
    // existing file. Returns the chosen path, or the empty text on cancel.
    QString chooseSaveFile(QWidget *parent);
    // The open dialog: an existing file only. Returns the chosen path, or the
    // empty text on cancel.
    QString chooseOpenFile(QWidget *parent);

    QString lastSaveName() const { return m_saveName; }

    // A dialog for an existing file, proposing the given name; returns the
    // chosen file's full path, or the empty text when the player cancelled.
    static QString chooseExistingFile(QWidget *parent, const QString &title, const QString &proposed,
                                      const QString &filter);

private:
    // Runs the dialog proposing `proposed`; returns the chosen path or the
    // empty text.
    static QString run(QFileDialog &dialog, const QString &proposed, const QString &filter);

    QString m_saveName;
    QString m_openName;
};

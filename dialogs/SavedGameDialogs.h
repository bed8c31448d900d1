#pragma once

#include <QString>

class QWidget;

// The file dialogs of the saved-game commands. Each remembers the file name
// last chosen in it and proposes that name the next time it opens.
class SavedGameDialogs
{
public:
    static const QString Filter;        // "Quorvel saved game (*.qvs)"
    static const QString DefaultSuffix; // "qvs", added to a name typed without one
    static const QString OpenTitle;     // "Load saved game"

    // The save dialog (the system's own title); asks before replacing an
    // existing file. Returns the chosen path, or the empty text on cancel.
    QString chooseSaveFile(QWidget *parent);
    // The open dialog: an existing file only. Returns the chosen path, or the
    // empty text on cancel.
    QString chooseOpenFile(QWidget *parent);

    QString lastSaveName() const { return m_saveName; }
    QString lastOpenName() const { return m_openName; }

private:
    QString m_saveName;
    QString m_openName;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A main window on a fresh store for tests, with the helpers they share.
#include "BestResultsDialog.h"
#include "BoardText.h"
#include "BoardView.h"
#include "EngineTestAccess.h"
#include "GameSession.h"
#include "GameSetupDialog.h"
#include "MainWindow.h"
#include "PreferencesDialog.h"
#include "SettingsStore.h"
#include "SoundPlayers.h"
#include "StatusPanels.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>


// A main window on a fresh store; the program folder holds no sounds unless
// a test puts them there, so the game runs silently.
struct Rig
{
    QTemporaryDir store;
    QTemporaryDir program;
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<SoundPlayers> sound;
    std::unique_ptr<MainWindow> window;
    GameSession *session = nullptr;

    ~Rig()
    {
        // the window goes before the store and the players it uses
        window.reset();
    }

    QString storeFile() const { return store.path() + QStringLiteral("/Quorvel.ini"); }

    void create(int depth = 24)
    {
        settings = std::make_unique<SettingsStore>(storeFile());
        sound = std::make_unique<SoundPlayers>();
        window = std::make_unique<MainWindow>(*settings, *sound, program.path() + QLatin1Char('/'));
        window->setColourDepthSource([depth] { return depth; });
        session = window->session();
    }

    void start()
    {
        create();
        QVERIFY(window->start());
        testState(e()).AnimSpeed = 0;
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // the players open once the window has been painted
        QTRY_VERIFY(session->playersOpen());
    }

    GameEngine &e() { return writableEngine(session->engine()); }
    // The session's timers: the selected ball's jump and the bonus period.
    QTimer *jumpTimer() const { return window->findChild<QTimer *>(QStringLiteral("jumpTimer")); }
    QTimer *bonusTimer() const { return window->findChild<QTimer *>(QStringLiteral("bonusTimer")); }

    // Rows from the top: '.' empty, '1'..'8' a ball. Sets the board size.
    void setBoard(const std::vector<const char *> &rows)
    {
        ::setBoard(e(), rows);
        window->board()->setBoardSize(e().state().BWidth, e().state().BHeight);
        session->RedrawBoard();
    }

    QPoint cell(int col, int row) const { return window->board()->cellRect(col, row).center(); }
    void click(int col, int row) { QTest::mouseClick(window->board(), Qt::LeftButton, {}, cell(col, row)); }

    bool noMarks()
    {
        for (int c = 0; c < e().state().BWidth; ++c)
            for (int r = 0; r < e().state().BHeight; ++r)
                if (e().state().Board[c][r] >= 10)
                    return false;
        return true;
    }
};

// Runs f on the modal dialog once it is up.
inline void whenModal(std::function<void(QWidget *)> f)
{
    QTimer::singleShot(50, [f] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w) {
            whenModal(f);
            return;
        }
        f(w);
    });
}

// Runs f on the modal dialog of type T once one is up; other modal
// dialogs that come first are left to their own answers.
template <typename T>
void whenShown(std::function<void(T *)> f)
{
    QTimer::singleShot(50, [f] {
        if (auto *w = qobject_cast<T *>(QApplication::activeModalWidget()))
            f(w);
        else
            whenShown<T>(f);
    });
}

// Answers the next file dialog with path, typed into its name box as a
// player would; folder, when given, gets the folder the dialog opened in. A
// dialog that refuses the name is closed, so that the test fails instead of
// hanging.
inline void answerFileDialog(const QString &path, QString *folder = nullptr);

// Types path into the dialog's name box once the box has the focus, as a
// player's typing has it: only then does the name replace the file that the
// dialog proposed and selected in its list (unfocused, the list kept that
// file selected too, and the dialog chose it over the name typed).
inline void typeIntoFileDialog(QFileDialog *dialog, const QString &path, QString *folder)
{
    auto *box = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(box);
    if (!dialog->isActiveWindow() || !box->hasFocus()) {
        box->setFocus(Qt::OtherFocusReason);
        QPointer<QFileDialog> shown = dialog;
        QTimer::singleShot(20, [shown, path, folder] {
            if (shown && shown->isVisible())
                typeIntoFileDialog(shown, path, folder);
            else
                answerFileDialog(path, folder);
        });
        return;
    }
    if (folder)
        *folder = dialog->directory().absolutePath();
    box->setText(path);
    static_cast<QDialog *>(dialog)->accept();
    if (dialog->isVisible())
        dialog->reject();
}

inline void answerFileDialog(const QString &path, QString *folder)
{
    whenShown<QFileDialog>([path, folder](QFileDialog *dialog) { typeIntoFileDialog(dialog, path, folder); });
}

// Answers the next error box and keeps its text.
inline void answerErrorBox(QString *text)
{
    whenShown<QMessageBox>([text](QMessageBox *box) {
        *text = box->text();
        box->accept();
    });
}

// Answers the next error box and adds its text to texts.
inline void answerErrorBox(QStringList *texts)
{
    whenShown<QMessageBox>([texts](QMessageBox *box) {
        texts->append(box->text());
        box->accept();
    });
}

// A filler pattern with no two equal neighbours on any line.
inline int filler(int col, int row)
{
    return (col + 2 * row) % 4 + 1;
}

// Balls on the board in play.
inline int ballsOn(const GameEngine &e)
{
    int balls = 0;
    for (int c = 0; c < e.state().BWidth; ++c)
        for (int r = 0; r < e.state().BHeight; ++r)
            balls += e.state().Board[c][r] != 0 ? 1 : 0;
    return balls;
}


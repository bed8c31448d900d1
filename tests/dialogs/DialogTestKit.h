// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "GameEngine.h"
#include "IdleHooks.h"
#include "SettingsStore.h"

#include <QApplication>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QSpinBox;
class QFileDialog;

// A store in a fresh temporary folder and an engine with the default setup.
struct StoreAndEngine
{
    StoreAndEngine();

    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> store;
    // no engine operation runs in these tests, so the hooks do nothing
    IdleHooks hooks;
    MersenneGenerator random;
    SystemSeedClock clock;
    GameEngine engine;

    void setSetup(int width, int height, int put, int get, int colors, int initBalls);
    // Writes scheme section "Setup" + n as the dialog would.
    void writeScheme(int n, const QString &name, int width, int height, int get, int put, int colors,
                     int initBalls);
};

// Answers the next modal window of type T from the event loop: waits until it
// shows, then runs `answer`, which must close it. When none shows within a few
// seconds, or the answered one is still open then, every modal window is
// closed so that the test cannot hang, and seen() is false.
class ModalAnswer : public QObject
{
    Q_OBJECT

public:
    template <typename T>
    static std::unique_ptr<ModalAnswer> when(std::function<void(T *)> answer)
    {
        return std::unique_ptr<ModalAnswer>(new ModalAnswer([answer](QWidget *w) {
            if (auto *t = qobject_cast<T *>(w)) {
                answer(t);
                return true;
            }
            return false;
        }));
    }
    // The window came and was answered, and the answer closed it in time.
    bool seen() const { return m_seen && !m_stuck; }

private:
    explicit ModalAnswer(std::function<bool(QWidget *)> tryAnswer);
    void poll();

    std::function<bool(QWidget *)> m_tryAnswer;
    QTimer m_timer;
    int m_pollsLeft;
    bool m_seen = false;
    bool m_stuck = false;
    QPointer<QWidget> m_answered;
};

// Loads the program's translations from the build tree in the language the
// environment names, as the program does at start; returns the language
// taken ("de"), or the empty text when the texts stay English.
QString loadProgramTranslations();

// Types a file name into an open file dialog's name box, as the player would.
// (selectFile() leaves the box alone while it has the focus.)
void typeFileName(QFileDialog *dialog, const QString &name);
// Types text into the box as the player would: select all, then the keys.
void typeInto(QSpinBox *box, const QString &text);
// Clicks an up-down's arrow the given number of times (negative: down).
void clickArrows(QSpinBox *box, int times);
// The window shows and becomes the active one, so that focus and access keys work.
bool showActive(QWidget *window);

// Texts that do not fit their control, as "name: text". At a zoom, a
// single-line text's height is that of its ink: a font's line grows faster
// than its size.
QStringList clippedTexts(QWidget *dialog, qreal zoom = 1);
// Controls of one parent that run into each other, as "a / b", or leave
// their parent; zoom: the size the dialog is shown at.
QStringList overlaps(QWidget *parent, qreal zoom = 1);
// Names every control after its member, for readable failures.
void nameControls(QWidget *dialog);

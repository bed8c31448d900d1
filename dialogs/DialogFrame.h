// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ErrorGuard.h"
#include "GrowingLayout.h"

#include <QDialog>
#include <QMessageBox>
#include <QString>

#include <functional>

class QFont;
class QLabel;
class QKeyEvent;
class QPushButton;
class QHideEvent;
class QShowEvent;

// The common frame of the program's dialogs: modal, fixed client size, centred
// over its window each time it opens, in the dialogs' font, at the program's
// size (WindowZoom) as it opens: layout, fonts and bevels at that zoom. The
// controls stand at the places they were built at, moved along where a text
// needs more room, and mirrored right to left (GrowingLayout); the client
// size grows with them. F1 asks for the
// dialog's help topic through helpRequested(), which the main window answers.
// Esc is Cancel's where the dialog has one, and OK's where it has none.
//
// Handlers that can fail (a store error) run through guarded(): the failure
// ends the handler and is shown in the standard error box, so no exception
// crosses the event loop.
class DialogFrame : public QDialog
{
    Q_OBJECT

public:
    DialogFrame(int clientWidth, int clientHeight, int helpContext, QWidget *parent = nullptr);

    int helpContext() const { return m_helpContext; }
    // The zoom the dialog is shown at: the program's as it last opened.
    qreal zoom() const { return m_zoom; }

    // The dialogs' font: Liberation Sans at 11 px, standing in for MS Sans Serif.
    static QFont dialogFont();
    // The client width that a title bar needs to show the caption whole:
    // its text in bold at 15 pixels (the largest that desktops give their
    // titles) beside the window's icon and three buttons of 24 pixels, with
    // 12 pixels at either end.
    static int captionWidth(const QString &caption);
    // The standard error box: caption "Quorvel", error icon, the text as plain
    // text with a full stop added when its last character sorts after ".", OK.
    static void showErrorBox(QWidget *parent, const QString &message);
    // The message as the error box shows it ("Failed to create key Setup3."):
    // no stop after a sentence mark of another script, and the language's
    // own stop.
    static QString withFullStop(const QString &message);
    // A question with the buttons "&Yes" (the default) and "&No" (Esc); true
    // when the answer is Yes.
    static bool askYesNo(QWidget *parent, QMessageBox::Icon icon, const QString &caption, const QString &text);
    // A question before something is erased or deleted for good: caption
    // "Confirm", No the default button (Enter) and Esc's, so that only a
    // deliberate Yes erases. The text names what goes.
    static bool askBeforeErasing(QWidget *parent, const QString &text);
    // A label at the given place. A single-line label grows to the right to
    // fit its text, as an auto-sized label does; a word-wrapped one keeps its box.
    static QLabel *placeLabel(const QString &text, QWidget *parent, int x, int y, int width, int height,
                              bool wordWrap = false);
    // Gives the window that a closing dialog was opened from the keyboard
    // back. A window manager would do that; without one nobody else does,
    // and the keys would reach no window at all.
    static void reactivateParent(QWidget *dialog);
    // Sets a single-line label's text, growing it to fit.
    static void setLabelText(QLabel *label, const QString &text);

signals:
    void helpRequested(int context);

protected:
    // The dialog has been laid out at a new zoom: its pictures are drawn
    // anew at the size shown.
    virtual void zoomChanged(qreal zoom) { Q_UNUSED(zoom); }
    // The help topic that F1 asks for now; the dialog's own by default.
    virtual int helpTopicNow() const { return m_helpContext; }
    // "OK", the default button, closing with Accepted; "Cancel" (Esc),
    // closing with Rejected.
    QPushButton *addOkButton(const QRect &place);
    QPushButton *addCancelButton(const QRect &place);
    // Another button of the row at the dialog's foot, with its role in a
    // button box, which orders the row as the platform does.
    void addRowButton(QPushButton *button, QDialogButtonBox::ButtonRole role);

    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    // Lays the controls out anew for the texts they show now (as the dialog
    // opens, they are laid out for the texts they had).
    void relayout();

    // Runs a handler; a failure it throws ends it and is reported.
    void guarded(const std::function<void()> &handler) { runGuarded(this, handler); }

private:
    static bool ask(QWidget *parent, QMessageBox::Icon icon, const QString &caption, const QString &text,
                    bool yesByDefault);
    void applyZoom(qreal zoom);

    GrowingLayout m_layout;
    QSize m_clientSize;
    qreal m_zoom = 1;
    int m_helpContext;
    QPushButton *m_okButton = nullptr;
    bool m_hasCancel = false;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QString>

class QPushButton;
class QTextBrowser;

// The help window: shows the help file (HTML) at its contents or at one of
// its numbered topics. While the player plays it stays open beside the game,
// not modal. Asked for while a modal dialog is open, it opens modal over that
// dialog instead, since the dialog blocks every other window; closing it
// returns to the dialog. A help file that cannot be read shows a plain
// message in its place.
class HelpViewer : public QDialog
{
    Q_OBJECT

public:
    // helpFile: the full path of the help file; it is read when the help is
    // shown, so a file that appears later is found then.
    explicit HelpViewer(const QString &helpFile, QWidget *parent = nullptr);

    QString helpFile() const { return m_helpFile; }

    // The window, its texts and the help at the program's size (zoom 1 is
    // the help's own); the window grows or shrinks with it.
    void setZoom(qreal zoom);

    // The name of the anchor that marks a topic in the help file, such as
    // "topic40"; empty for a number the program does not use.
    static QString anchorOf(int topic);
    // The help file in dataDir (with its trailing separator) for the
    // language ("de"): "Quorv_de.html" when there is one, otherwise the
    // English "Quorv.html".
    static QString helpFileIn(const QString &dataDir, const QString &language);

public slots:
    // Opens the window at the start of the help file.
    void showContents();
    // Opens the window at the topic; a number without a topic shows the
    // contents.
    void showTopic(int topic);

private:
    void present();
    void navigate(const QString &anchor);

    QString m_helpFile;
    QTextBrowser *m_browser;
    QPushButton *m_back;
    QPushButton *m_forward;
};

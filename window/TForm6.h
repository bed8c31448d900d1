#pragma once

#include "DialogFrame.h"

#include <QPixmap>

#include <functional>

class QLabel;
class QPushButton;
class QTextEdit;
class QWidget;

// The About box "About Quorvel": the program's logo, a picture and a few
// words about the game, its version and its makers, and OK. A fixed 229 x 274
// client area, centred on the screen whenever it is shown. Its controls carry
// their form names (Panel3, Image1, Label1 to Label5, Panel1, Image2, Memo1,
// Button1) as object names.
class TForm6 : public DialogFrame
{
    Q_OBJECT

public:
    // Called with a help topic number when the player asks for help.
    using HelpRequest = std::function<void(int topic)>;

    static constexpr int HelpTopic = 70;     // the box
    static constexpr int MemoHelpTopic = 60; // its text block

    // logo: the main window's logo picture, copied into the box.
    // help: asked for topic 70 on F1, or 60 while the text block has the
    // focus; may be empty, and then F1 does nothing.
    explicit TForm6(const QPixmap &logo, HelpRequest help = {}, QWidget *parent = nullptr);

protected:
    int helpTopicNow() const override;

private:
    HelpRequest m_help;
    QWidget *Panel3;
    QLabel *Image1;
    QLabel *Label4;
    QWidget *Panel1;
    QLabel *Image2;
    QLabel *Label3;
    QLabel *Label5;
    QLabel *Label1;
    QLabel *Label2;
    QTextEdit *Memo1;
    QPushButton *Button1;
};

/*
 * Builds the whole About box in the constructor: fixed-position labels, two bevelled picture
 * panels, a read-only text block and the OK button. The labels, panels and text block are children
 * of the box, so Qt deletes them with it. A help request arrives as the base class's signal and is
 * passed on to the caller's callback, while helpTopicNow picks the topic from the control that has
 * the focus.
 */
#include "TForm6.h"

#include "BevelPanel.h"
#include "Look.h"
#include "Pictures.h"

#include <QLabel>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>

namespace {

// A picture inside a bevelled panel, filling it within the two bevels.
QLabel *pictureIn(QWidget *panel, const QPixmap &picture, const QString &name)
{
    auto *image = new QLabel(panel);
    image->setObjectName(name);
    // Reads the panel's size, so the panel needs its geometry first: 80 x 90 gives a 76 x 86
    // picture area at (2, 2).
    image->setGeometry(2, 2, panel->width() - 4, panel->height() - 4);
    image->setAlignment(Qt::AlignCenter);
    image->setPixmap(picture);
    return image;
}

} // namespace

TForm6::TForm6(const QPixmap &logo, HelpRequest help, QWidget *parent)
    : DialogFrame(229, 274, HelpTopic, parent)
    , m_help(std::move(help))
{
    setObjectName(QStringLiteral("Form6"));
    setWindowTitle(QStringLiteral("About Quorvel"));
    // The callback may be empty, and calling an empty std::function throws, hence the test.
    connect(this, &DialogFrame::helpRequested, this, [this](int topic) {
        if (m_help)
            m_help(topic);
    });

    const QFont labelFont = Look::font(9);
    auto label = [this, &labelFont](const QString &name, const QRect &place, const QString &text,
                                    bool centredAndWrapped) {
        auto *l = new QLabel(text, this);
        l->setObjectName(name);
        l->setFont(labelFont);
        l->setGeometry(place);
        // Plain text keeps Qt from reading markup into a translated string.
        l->setTextFormat(Qt::PlainText);
        if (centredAndWrapped) {
            l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            l->setWordWrap(true);
        } else {
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        return l;
    };

    Panel3 = new BevelPanel(this, BevelPanel::Outer::Raised, true);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setGeometry(4, 0, 80, 90);
    Image1 = pictureIn(Panel3, logo, QStringLiteral("Image1"));

    Label4 = label(QStringLiteral("Label4"), QRect(85, 4, 61, 85),
                   tr("Line them up, watch them go, and keep the board clear!"), true);

    Panel1 = new BevelPanel(this, BevelPanel::Outer::Raised, true);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(148, 0, 80, 90);
    Image2 = pictureIn(Panel1, promoPicture(devicePixelRatioF()), QStringLiteral("Image2"));

    Label3 = label(QStringLiteral("Label3"), QRect(7, 89, 74, 12), QStringLiteral("Ver.1.0 2026"), false);
    Label5 = label(QStringLiteral("Label5"), QRect(148, 89, 81, 12), QStringLiteral("See help for details"),
                   false);
    Label1 = label(QStringLiteral("Label1"), QRect(16, 105, 197, 26),
                   tr("Quorvel \u2014 a game of lines, made by a small independent team"), true);
    Label2 = label(QStringLiteral("Label2"), QRect(4, 129, 221, 35),
                   tr("Free software for the Linux desktop: no account, no network, just the game."),
                   true);

    Memo1 = new QTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(4, 166, 221, 78);
    Memo1->setFont(labelFont);
    Memo1->setReadOnly(true);
    // Comes after setReadOnly, which resets the interaction flags; the other order would lose
    // selection by keyboard.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Memo1->setFocusPolicy(Qt::StrongFocus);
    // Tab moves on to the next control, so the keyboard focus is not caught in the text block.
    Memo1->setTabChangesFocus(true);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Gives the text block the button colour as its background. The palette is a copy, so it has
    // to be set back.
    QPalette memoPalette = Memo1->palette();
    memoPalette.setColor(QPalette::Base, memoPalette.color(QPalette::Button));
    Memo1->setPalette(memoPalette);
    Memo1->setPlainText(tr("Press F1 for the rules.\n"
                           "Options, schemes and best results\n"
                           "stay in your own settings file.\n"
                           "Thank you for playing!"));
    // Centring belongs to the paragraphs, so it is applied once the text is in; merging changes
    // the alignment and leaves their other formatting alone.
    QTextCursor all(Memo1->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);

    Button1 = addOkButton(QRect(149, 247, 75, 25));
    Button1->setObjectName(QStringLiteral("Button1"));
    // With the focus on OK rather than the text block, F1 starts out asking for topic 70.
    Button1->setFocus();
}

// Looks at the focus at the moment of the call. Memo1 must already exist.
int TForm6::helpTopicNow() const
{
    return Memo1->hasFocus() ? MemoHelpTopic : HelpTopic;
}

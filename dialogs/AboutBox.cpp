// SPDX-License-Identifier: GPL-3.0-or-later
#include "AboutBox.h"

#include "BevelPanel.h"
#include "HelpTopics.h"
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
    // The image is sized from the panel, so the panel needs its geometry before this is called. An
    // 80 x 90 panel gives a 76 x 86 image at (2, 2), clear of the two one-pixel bevels on every
    // side.
    auto *image = new QLabel(panel);
    image->setObjectName(name);
    image->setGeometry(2, 2, panel->width() - 4, panel->height() - 4);
    image->setAlignment(Qt::AlignCenter);
    image->setPixmap(picture);
    return image;
}

} // namespace

AboutBox::AboutBox(const QPixmap &logo, HelpRequest help, QWidget *parent)
    : DialogFrame(229, 274, HelpTopic::AboutBox, parent)
    , m_help(std::move(help))
    , m_logo(logo)
    , m_promo(promoPicture(devicePixelRatioF()))
{
    setObjectName(QStringLiteral("aboutBox"));
    //: the title of the About box
    setWindowTitle(tr("About Quorvel"));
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
        l->setTextFormat(Qt::PlainText);
        if (centredAndWrapped) {
            l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            l->setWordWrap(true);
        } else {
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        return l;
    };

    auto *logoFrame = new BevelPanel(this, BevelPanel::Outer::Raised, true);
    logoFrame->setObjectName(QStringLiteral("logoFrame"));
    logoFrame->setGeometry(4, 0, 80, 90);
    m_logoPicture = pictureIn(logoFrame, m_logo, QStringLiteral("logo"));

    label(QStringLiteral("tagline"), QRect(85, 4, 61, 85),
                   //: About box: the game's motto, in a narrow column of a few short lines
                   tr("Line them up, watch them go, and keep the board clear!"), true);

    auto *pictureFrame = new BevelPanel(this, BevelPanel::Outer::Raised, true);
    pictureFrame->setObjectName(QStringLiteral("pictureFrame"));
    pictureFrame->setGeometry(148, 0, 80, 90);
    m_promoPicture = pictureIn(pictureFrame, m_promo, QStringLiteral("picture"));

    //: About box: %1 the version number, %2 the year of the release; a narrow label, "Ver." is short for version
    label(QStringLiteral("versionLabel"), QRect(7, 89, 74, 12), tr("Ver.%1 %2").arg(QStringLiteral("1.0"), QStringLiteral("2026")), false);
    //: About box: a narrow label below the picture
    label(QStringLiteral("helpHint"), QRect(148, 89, 81, 12), tr("See help for details"),
                   false);
    label(QStringLiteral("titleLabel"), QRect(16, 105, 197, 26),
                   //: About box: two short lines below the pictures
                   tr("Quorvel \u2014 a game of lines, made by a small independent team"), true);
    label(QStringLiteral("freeLabel"), QRect(4, 129, 221, 35),
                   //: About box: two or three short lines above the notes
                   tr("Free software for the Linux desktop: no account, no network, just the game."),
                   true);

    m_notes = new QTextEdit(this);
    m_notes->setObjectName(QStringLiteral("notes"));
    m_notes->setGeometry(4, 166, 221, 78);
    m_notes->setFont(labelFont);
    m_notes->setReadOnly(true);
    m_notes->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_notes->setFocusPolicy(Qt::StrongFocus);
    m_notes->setTabChangesFocus(true);
    //: About box: the box of notes (rules, licence, music) as a screen reader names it
    m_notes->setAccessibleName(tr("Notes"));
    m_notes->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette notesPalette = m_notes->palette();
    notesPalette.setColor(QPalette::Base, notesPalette.color(QPalette::Button));
    m_notes->setPalette(notesPalette);
    //: About box: the notes, in a narrow box; break the lines where they fit about 35 characters
    QString notes = tr("Press F1 for the rules.\n"
                           "Options, schemes and best results\n"
                           "stay in your own settings file.\n"
                           "Thank you for playing!\n\n"
                           "\u00a9 2026 Bramwick. Free software\n"
                           "under the GNU GPL v3 or later,\n"
                           "with no warranty.\n\n"
                           "The game's music is recorded with\n"
                           "the Fluid (R3) Mono sound font,\n"
                           "\u00a9 Frank Wen, Michael Cowgill\n"
                           "and others, MIT license.");
    // the translators' names, once a translation gives them
    //: About box: the names of this translation's translators, one per line, after a line such as
    //: "Translated by" in your language; they are shown below the notes. Leave it unfinished, or
    //: empty, when there is no one to name.
    const QString credits = tr("translator-credits");
    if (!credits.isEmpty() && credits != QLatin1String("translator-credits"))
        notes += QStringLiteral("\n\n") + credits;
    m_notes->setPlainText(notes);
    QTextCursor all(m_notes->document());
    all.select(QTextCursor::Document);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    all.mergeBlockFormat(centred);

    QPushButton *ok = addOkButton(QRect(149, 247, 75, 25));
    ok->setObjectName(QStringLiteral("okButton"));
    ok->setFocus();
}

// At zoom 1 the kept pictures are shown as they are. Otherwise both are drawn anew rather than
// stretched: with a device ratio of 2 and a zoom of 1.5 they are drawn for a ratio of 3 but marked
// as 2, and so appear 1.5 times as large.
void AboutBox::zoomChanged(qreal zoom)
{
    if (zoom == 1) {
        m_logoPicture->setPixmap(m_logo);
        m_promoPicture->setPixmap(m_promo);
        return;
    }
    // drawn with zoom times the device pixels, shown zoom times as large
    const qreal ratio = devicePixelRatioF();
    QPixmap logo = logoPicture(ratio * zoom);
    QPixmap promo = promoPicture(ratio * zoom, m_set);
    logo.setDevicePixelRatio(ratio);
    promo.setDevicePixelRatio(ratio);
    m_logoPicture->setPixmap(logo);
    m_promoPicture->setPixmap(promo);
}

void AboutBox::setBallSet(BallSet set)
{
    if (set == m_set)
        return;
    // Stored before the redraw, because zoomChanged() reads m_set when the box is zoomed.
    m_set = set;
    // The zoom 1 picture is renewed even while the box is zoomed, or a later return to zoom 1
    // would show the old balls.
    m_promo = promoPicture(devicePixelRatioF(), set);
    zoomChanged(zoom());
}

// Evaluated at each press of F1, so the topic follows the focus at that moment.
int AboutBox::helpTopicNow() const
{
    return m_notes->hasFocus() ? HelpTopic::AboutText : HelpTopic::AboutBox;
}

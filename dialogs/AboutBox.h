// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DialogFrame.h"
#include "Pictures.h"

#include <QPixmap>

#include <functional>

class QLabel;
class QTextEdit;

// The About box "About Quorvel": the program's logo, a picture and a few
// words about the game, its version and its makers, and OK. A fixed 229 x 274
// client area, centred over the main window whenever it is shown.
class AboutBox : public DialogFrame
{
    Q_OBJECT

public:
    // Called with a help topic number when the player asks for help.
    using HelpRequest = std::function<void(int topic)>;

    // logo: the main window's logo picture, copied into the box.
    // help: asked for the box's topic on F1, or the text block's while that
    // has the focus; may be empty, and then F1 does nothing.
    explicit AboutBox(const QPixmap &logo, HelpRequest help = {}, QWidget *parent = nullptr);

    // The balls of the box's picture follow the main window's set.
    void setBallSet(BallSet set);

protected:
    int helpTopicNow() const override;
    void zoomChanged(qreal zoom) override;

private:
    HelpRequest m_help;
    QPixmap m_logo;
    BallSet m_set = BallSet::Glossy;
    QPixmap m_promo;
    QLabel *m_logoPicture;
    QLabel *m_promoPicture;
    QTextEdit *m_notes;
};

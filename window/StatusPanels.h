// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BevelPanel.h"

#include <QAccessible>
#include <QPixmap>

#include <array>
#include <cstdint>

class Announcer;
class PictureLists;
class QLabel;

// The column beside the board in the main window: the score over the
// picture of the place it has reached, the best result or the bonus just
// earned, the next balls or the current setup, and the logo. It is as wide
// as its longest text needs (91 pixels at x1 in English), and mirrored right
// to left.
//
// The pictures and numbers carry names for assistive technology while one
// listens: they are named afresh when it starts listening, and follow every
// change from then on.
class StatusPanels : public BevelPanel, public QAccessible::ActivationObserver
{
    Q_OBJECT

public:
    static constexpr int ColumnWidth = 91;
    // How much wider than ColumnWidth the column is at x1: as much as its
    // longest text needs beyond its box, 0 in English.
    int extraWidth() const { return m_extra; }
    // The column's width at a zoom of the window.
    int columnWidth(qreal zoom) const;

    // pictures: the main window's picture lists, which outlive the panels.
    explicit StatusPanels(PictureLists &pictures, QWidget *parent = nullptr);
    ~StatusPanels() override;

    void accessibilityActiveChanged(bool active) override;

    void ShowScore(int32_t score);
    // place 1 to 4; repaints at once.
    void ShowRank(int32_t place);
    void ShowBestResult(int32_t value);
    // Shows the bonus just earned in bold under "Bonus".
    void ShowBonus(int32_t bonus);
    // The bonus period is over: the panel shows "Best result:" and the value,
    // as at the start.
    void endBonus(int32_t bestResult);
    // Slot k shows the ball of code colours[k - 1]; repaints at once.
    void ShowNextBalls(const std::array<int32_t, 5> &colours);
    // Width, height and colours on one line, put and get on the next.
    void showSetup(int width, int height, int colours, int put, int get);
    // The next panel while the option is on, the setup panel otherwise.
    void showNextPanel(bool on);
    void showLogo(bool on);
    void repaintScore();

    // The setup panel's two lines for a setup.
    static QString setupSizeText(int width, int height, int colours);
    static QString setupPutGetText(int put, int get);

    // Everything in the column, its places, fonts, bevels and pictures, at
    // zoom times its own size; the pictures are drawn at the size shown.
    void setZoom(qreal zoom);

    // The place picture list, entries 0 to 3 (places 1, 2, 3, none), and the
    // logo, at their own size whatever the zoom (for the dialogs).
    QPixmap placePicture(int index) const;
    QPixmap logo() const;

    // Where game events are said to a screen reader.
    Announcer *announcer() const { return m_announcer; }

    // For tests and the Best results dialog.
    QLabel *scoreLabel() const { return m_scoreLabel; }
    QLabel *bestCaption() const { return m_bestCaption; }
    QLabel *bestLabel() const { return m_bestLabel; }
    QLabel *setupSizeLabel() const { return m_setupSizeLabel; }
    QLabel *setupPutGetLabel() const { return m_setupPutGetLabel; }
    BevelPanel *nextPanel() const { return m_nextPanel; }
    BevelPanel *setupPanel() const { return m_setupPanel; }
    BevelPanel *logoPanel() const { return m_logoPanel; }
    int shownRank() const { return m_rank; }
    int nextBallShown(int slot) const { return m_next[slot - 1]; }

protected:
    void changeEvent(QEvent *event) override;

private:
    // The room the texts need beyond the boxes of the layout's own size.
    int textsExtra() const;
    // Every part widened or moved to the middle by the extra width.
    void widen(int extra);
    // Every part at its place at the zoom, mirrored right to left.
    void placeParts();
    QFont zoomedFont(int px, bool bold) const;
    QPixmap shownAtZoom(QPixmap drawn) const;
    QPixmap ballShown(int code) const;
    QPixmap placeShown(int index) const;
    // What the pictures and numbers show, as a screen reader reads it.
    void nameForAssistiveTools();
    void nameBestLabel();
    void nameNextBalls();

    static BevelPanel *panel(QWidget *parent, const QString &name, const QRect &geometry);
    static QLabel *picture(QWidget *parent, const QString &name, const QRect &geometry, const QPixmap &pixmap);
    static QLabel *label(QWidget *parent, const QString &name, const QRect &geometry, const QString &text, int px,
                         bool bold);

    PictureLists &m_pictures;
    BevelPanel *m_scorePanel;
    QLabel *m_scorePicture;
    QLabel *m_scoreLabel;
    QLabel *m_bestCaption;
    QLabel *m_bestLabel;
    BevelPanel *m_nextPanel;
    std::array<QLabel *, 5> m_nextBalls{};
    BevelPanel *m_setupPanel;
    QLabel *m_setupSizeLabel;
    QLabel *m_setupPutGetLabel;
    BevelPanel *m_logoPanel;
    QLabel *m_logo;
    QLabel *m_bestPicture;
    QWidget *m_nextBallsPanel;
    Announcer *m_announcer;
    bool m_bonusShown = false;
    mutable QPixmap m_logoAtOwnSize; // drawn when first wanted
    qreal m_zoom = 1;
    int m_extra = 0;
    int m_rank = 4;
    std::array<int32_t, 5> m_next{};
};

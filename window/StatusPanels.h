#pragma once

#include "BevelPanel.h"

#include <QPixmap>
#include <QTimer>

#include <array>
#include <cstdint>

class PictureLists;
class QLabel;

// The right-hand column of the main window (Panel1): the score over the
// picture of the place it has reached, the best result or the bonus just
// earned, the next balls or the current setup, and the logo.
class StatusPanels : public BevelPanel
{
    Q_OBJECT

public:
    static constexpr int ColumnWidth = 91;

    // pictures: the main window's picture lists, which outlive the panels.
    explicit StatusPanels(PictureLists &pictures, QWidget *parent = nullptr);

    void ShowScore(int32_t score);
    // place 1 to 4; repaints at once.
    void ShowRank(int32_t place);
    void ShowBestResult(int32_t value);
    // Starts the bonus period, or restarts a running one in full.
    void ShowBonus(int32_t bonus);
    // Slot k shows the ball of code colours[k - 1]; repaints at once.
    void ShowNextBalls(const std::array<int32_t, 5> &colours);
    // Width, height and colours on one line, put and get on the next.
    void showSetup(int width, int height, int colours, int put, int get);
    // The next panel while the option is on, the setup panel otherwise.
    void showNextPanel(bool on);
    void showLogo(bool on);
    // The bonus period's length; 0 means it never ends by itself.
    void setBonusInterval(int ms);
    // What the best-result panel shows once a bonus period ends.
    void setBestResultSource(const int32_t *bestResult) { m_bestResult = bestResult; }
    void repaintScore();

    // The place picture list, entries 0 to 3 (places 1, 2, 3, none).
    QPixmap placePicture(int index) const;
    QPixmap logo() const;

    // For tests and the Best results dialog.
    QLabel *scoreLabel() const { return m_labelSco; }
    QLabel *bestCaption() const { return m_labelBT; }
    QLabel *bestLabel() const { return m_labelBest; }
    QLabel *setupSizeLabel() const { return m_labelHWC; }
    QLabel *setupPutGetLabel() const { return m_labelPG; }
    BevelPanel *nextPanel() const { return m_panelNext; }
    BevelPanel *setupPanel() const { return m_panelSetup; }
    BevelPanel *logoPanel() const { return m_panel3; }
    int shownRank() const { return m_rank; }
    int nextBallShown(int slot) const { return m_next[slot - 1]; }
    bool bonusRunning() const { return m_bonusRunning; }
    QTimer *bonusTimer() { return &m_timerB; }

private:
    void TimerBTimer();

    static BevelPanel *panel(QWidget *parent, const QString &name, const QRect &geometry);
    static QLabel *picture(QWidget *parent, const QString &name, const QRect &geometry, const QPixmap &pixmap);
    static QLabel *label(QWidget *parent, const QString &name, const QRect &geometry, const QString &text, int px,
                         bool bold);

    PictureLists &m_pictures;
    BevelPanel *m_panelSc;
    QLabel *m_imageSc;
    QLabel *m_labelSco;
    QLabel *m_labelBT;
    QLabel *m_labelBest;
    BevelPanel *m_panelNext;
    std::array<QLabel *, 5> m_images{};
    BevelPanel *m_panelSetup;
    QLabel *m_labelHWC;
    QLabel *m_labelPG;
    BevelPanel *m_panel3;
    QLabel *m_image6;
    QTimer m_timerB;
    bool m_bonusRunning = false;
    const int32_t *m_bestResult = nullptr;
    int m_rank = 4;
    std::array<int32_t, 5> m_next{};
};

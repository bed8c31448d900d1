#include "StatusPanels.h"

#include "Look.h"
#include "PictureBox.h"
#include "Pictures.h"

#include <QLabel>

namespace {

qreal screenRatio(const QWidget *w)
{
    return w->devicePixelRatioF();
}

} // namespace

StatusPanels::StatusPanels(QWidget *parent)
    : BevelPanel(parent, Outer::Raised)
{
    setObjectName(QStringLiteral("Panel1"));
    const qreal dpr = screenRatio(this);

    m_panelSc = new BevelPanel(this, Outer::Lowered);
    m_panelSc->setObjectName(QStringLiteral("PanelSc"));
    m_panelSc->setGeometry(3, 3, 84, 38);
    m_imageSc = new PictureBox(m_panelSc);
    m_imageSc->setObjectName(QStringLiteral("ImageSc"));
    m_imageSc->setGeometry(1, 1, 82, 36);
    m_imageSc->setPicture(::placePicture(3, dpr));
    label(m_panelSc, QRect(4, 4, 77, 13), tr("Score:"), 11, true)->setObjectName(QStringLiteral("Label1"));
    m_labelSco = label(m_panelSc, QRect(4, 16, 77, 17), QStringLiteral("0"), 16, true);
    m_labelSco->setObjectName(QStringLiteral("LabelSco"));

    m_panelBest = new BevelPanel(this, Outer::Lowered);
    m_panelBest->setObjectName(QStringLiteral("PanelBest"));
    m_panelBest->setGeometry(3, 43, 84, 38);
    m_imageBR = new PictureBox(m_panelBest);
    m_imageBR->setObjectName(QStringLiteral("ImageBR"));
    m_imageBR->setGeometry(1, 1, 82, 36);
    m_imageBR->setPicture(::placePicture(0, dpr));
    m_labelBT = label(m_panelBest, QRect(4, 4, 77, 13), tr("Best result:"), 11, false);
    m_labelBT->setObjectName(QStringLiteral("LabelBT"));
    m_labelBest = label(m_panelBest, QRect(4, 16, 77, 13), QStringLiteral("0"), 13, false);
    m_labelBest->setObjectName(QStringLiteral("LabelBest"));

    m_panelNext = new BevelPanel(this, Outer::Lowered);
    m_panelNext->setObjectName(QStringLiteral("PanelNext"));
    m_panelNext->setGeometry(3, 83, 85, 38);
    label(m_panelNext, QRect(4, 4, 77, 13), tr("Next:"), 11, false)->setObjectName(QStringLiteral("Label5"));
    auto *panel2 = new BevelPanel(m_panelNext, Outer::Raised, true);
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setFill(Qt::white);
    panel2->setGeometry(1, 18, 83, 20);
    const int lefts[5] = {2, 18, 34, 50, 66};
    for (int k = 0; k < 5; ++k) {
        m_images[k] = new PictureBox(panel2);
        m_images[k]->setObjectName(QStringLiteral("Image%1").arg(k + 1));
        m_images[k]->setGeometry(lefts[k], 2, 16, 16);
        m_images[k]->setPicture(ballPicture(BallPose::Rest, 0, dpr));
    }

    m_panelSetup = new BevelPanel(this, Outer::Lowered);
    m_panelSetup->setObjectName(QStringLiteral("PanelSetup"));
    m_panelSetup->setGeometry(3, 83, 85, 38);
    label(m_panelSetup, QRect(4, 1, 77, 11), tr("Current setup:"), 9, true)->setObjectName(QStringLiteral("Label2"));
    m_labelHWC = label(m_panelSetup, QRect(4, 12, 77, 12), QStringLiteral("9x9 / 6 colors"), 9, false);
    m_labelHWC->setObjectName(QStringLiteral("LabelHWC"));
    m_labelPG = label(m_panelSetup, QRect(4, 23, 77, 12), QStringLiteral("Put: 3 / Get: 5"), 9, false);
    m_labelPG->setObjectName(QStringLiteral("LabelPG"));
    m_panelSetup->hide();

    m_panel3 = new BevelPanel(this, Outer::Raised, true);
    m_panel3->setObjectName(QStringLiteral("Panel3"));
    m_panel3->setGeometry(6, 125, 80, 90);
    m_image6 = new PictureBox(m_panel3);
    m_image6->setObjectName(QStringLiteral("Image6"));
    m_image6->setGeometry(2, 2, 76, 86);
    m_image6->setPicture(logoPicture(dpr));

    m_timerB.setObjectName(QStringLiteral("TimerB"));
    connect(&m_timerB, &QTimer::timeout, this, &StatusPanels::TimerBTimer);
}

QLabel *StatusPanels::label(QWidget *parent, const QRect &geometry, const QString &text, int px, bool bold)
{
    auto *l = new QLabel(text, parent);
    l->setGeometry(geometry);
    l->setAlignment(Qt::AlignCenter);
    l->setTextFormat(Qt::PlainText);
    l->setFont(Look::font(px, bold));
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

void StatusPanels::ShowScore(int32_t score)
{
    m_labelSco->setText(QString::number(score));
}

void StatusPanels::ShowRank(int32_t place)
{
    m_rank = place;
    m_imageSc->setPicture(::placePicture(place - 1, screenRatio(this)));
    repaintScore();
}

void StatusPanels::repaintScore()
{
    m_panelSc->repaint();
}

void StatusPanels::ShowBestResult(int32_t value)
{
    m_labelBest->setText(QString::number(value));
}

void StatusPanels::ShowBonus(int32_t bonus)
{
    m_labelBT->setText(tr("Bonus"));
    m_labelBT->setFont(Look::font(11, true));
    m_labelBest->setFont(Look::font(13, true));
    m_labelBest->setText(QString::number(bonus));
    m_timerB.stop();
    m_bonusRunning = true;
    // a timer of interval 0 never fires: the period then lasts until the
    // speed is set above 0
    if (m_timerB.interval() > 0)
        m_timerB.start();
}

void StatusPanels::setBonusInterval(int ms)
{
    m_timerB.setInterval(ms);
    if (m_bonusRunning) {
        m_timerB.stop();
        if (ms > 0)
            m_timerB.start();
    }
}

void StatusPanels::TimerBTimer()
{
    m_timerB.stop();
    m_bonusRunning = false;
    m_labelBT->setFont(Look::font(11, false));
    m_labelBest->setFont(Look::font(13, false));
    m_labelBT->setText(tr("Best result"));
    if (m_bestResult)
        m_labelBest->setText(QString::number(*m_bestResult));
}

void StatusPanels::ShowNextBalls(const std::array<int32_t, 5> &colours)
{
    const qreal dpr = screenRatio(this);
    for (int k = 0; k < 5; ++k) {
        m_next[k] = colours[k];
        m_images[k]->setPicture(ballPicture(BallPose::Rest, colours[k], dpr));
        m_images[k]->repaint();
    }
}

void StatusPanels::showSetup(int width, int height, int colours, int put, int get)
{
    m_labelHWC->setText(QStringLiteral("%1x%2 / %3 colors").arg(width).arg(height).arg(colours));
    m_labelPG->setText(QStringLiteral("Put: %1 / Get: %2").arg(put).arg(get));
}

void StatusPanels::showNextPanel(bool on)
{
    m_panelNext->setVisible(on);
    m_panelSetup->setVisible(!on);
}

void StatusPanels::showLogo(bool on)
{
    m_panel3->setVisible(on);
}

QPixmap StatusPanels::placePicture(int index) const
{
    return ::placePicture(index, screenRatio(this));
}

QPixmap StatusPanels::logo() const
{
    return m_image6->picture();
}

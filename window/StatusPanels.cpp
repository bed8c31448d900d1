#include "StatusPanels.h"

#include "Look.h"
#include "Pictures.h"

#include <QLabel>

StatusPanels::StatusPanels(PictureLists &pictures, QWidget *parent)
    : BevelPanel(parent, Outer::Raised)
    , m_pictures(pictures)
{
    setObjectName(QStringLiteral("Panel1"));

    m_panelSc = panel(this, QStringLiteral("PanelSc"), QRect(3, 3, 84, 38));
    m_imageSc = picture(m_panelSc, QStringLiteral("ImageSc"), QRect(1, 1, 82, 36), placePicture(3));
    label(m_panelSc, QStringLiteral("Label1"), QRect(4, 4, 77, 13), tr("Score:"), 11, true);
    m_labelSco = label(m_panelSc, QStringLiteral("LabelSco"), QRect(4, 16, 77, 17), QStringLiteral("0"), 16, true);

    auto *panelBest = panel(this, QStringLiteral("PanelBest"), QRect(3, 43, 84, 38));
    picture(panelBest, QStringLiteral("ImageBR"), QRect(1, 1, 82, 36), placePicture(0));
    m_labelBT = label(panelBest, QStringLiteral("LabelBT"), QRect(4, 4, 77, 13), tr("Best result:"), 11, false);
    m_labelBest = label(panelBest, QStringLiteral("LabelBest"), QRect(4, 16, 77, 13), QStringLiteral("0"), 13, false);

    m_panelNext = panel(this, QStringLiteral("PanelNext"), QRect(3, 83, 85, 38));
    label(m_panelNext, QStringLiteral("Label5"), QRect(4, 4, 77, 13), tr("Next:"), 11, false);
    auto *panel2 = new BevelPanel(m_panelNext, Outer::Raised, true);
    panel2->setObjectName(QStringLiteral("Panel2"));
    panel2->setFill(Qt::white);
    panel2->setGeometry(1, 18, 83, 20);
    const QPixmap &empty = m_pictures.ball(BallPose::Rest, 0, devicePixelRatioF());
    for (int k = 0; k < 5; ++k)
        m_images[k] = picture(panel2, QStringLiteral("Image%1").arg(k + 1), QRect(2 + 16 * k, 2, 16, 16), empty);

    m_panelSetup = panel(this, QStringLiteral("PanelSetup"), QRect(3, 83, 85, 38));
    label(m_panelSetup, QStringLiteral("Label2"), QRect(4, 1, 77, 11), tr("Current setup:"), 9, true);
    m_labelHWC = label(m_panelSetup, QStringLiteral("LabelHWC"), QRect(4, 12, 77, 12), QStringLiteral("9x9 / 6 colors"), 9,
                       false);
    m_labelPG = label(m_panelSetup, QStringLiteral("LabelPG"), QRect(4, 23, 77, 12), QStringLiteral("Put: 3 / Get: 5"), 9,
                      false);
    m_panelSetup->hide();

    m_panel3 = new BevelPanel(this, Outer::Raised, true);
    m_panel3->setObjectName(QStringLiteral("Panel3"));
    m_panel3->setGeometry(6, 125, 80, 90);
    m_image6 = picture(m_panel3, QStringLiteral("Image6"), QRect(2, 2, 76, 86), logoPicture(devicePixelRatioF()));

    m_timerB.setObjectName(QStringLiteral("TimerB"));
    connect(&m_timerB, &QTimer::timeout, this, &StatusPanels::TimerBTimer);
}

BevelPanel *StatusPanels::panel(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *p = new BevelPanel(parent, Outer::Lowered);
    p->setObjectName(name);
    p->setGeometry(geometry);
    return p;
}

QLabel *StatusPanels::picture(QWidget *parent, const QString &name, const QRect &geometry, const QPixmap &pixmap)
{
    // a label draws its picture over the panel, which shows through where
    // the picture is transparent
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setPixmap(pixmap);
    return l;
}

QLabel *StatusPanels::label(QWidget *parent, const QString &name, const QRect &geometry, const QString &text, int px,
                            bool bold)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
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
    m_imageSc->setPixmap(placePicture(place - 1));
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
    for (int k = 0; k < 5; ++k) {
        m_next[k] = colours[k];
        m_images[k]->setPixmap(m_pictures.ball(BallPose::Rest, colours[k], devicePixelRatioF()));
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
    return m_pictures.place(index, devicePixelRatioF());
}

QPixmap StatusPanels::logo() const
{
    return m_image6->pixmap();
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatusPanels.h"

#include "Announcer.h"
#include "Assistive.h"
#include "BoardColours.h"
#include "Look.h"
#include "Pictures.h"
#include "SpokenNames.h"
#include "TextList.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>

#include <algorithm>

namespace {

// Every part of the column keeps its place and font size at the layout's own
// size; a zoom scales them from there.
const char *const BaseGeometry = "baseGeometry";
const char *const BasePixelSize = "basePixelSize";

// Stores the unscaled rectangle as a dynamic property, which setZoom reads back. A widget
// positioned without it keeps its old geometry when the zoom changes.
void place(QWidget *w, const QRect &geometry)
{
    w->setProperty(BaseGeometry, geometry);
    w->setGeometry(geometry);
}

// Scales the edges, so that neighbours stay neighbours at any zoom.
QRect scaled(const QRect &r, qreal zoom)
{
    // At zoom 1.3 the ball slots at x 2 and 18, each 16 wide, become 3 to 23 and 23 to 44.
    // Rounding the width by itself would give 21 and push the first slot a pixel into the second.
    const int left = qRound(r.x() * zoom);
    const int top = qRound(r.y() * zoom);
    const int right = qRound((r.x() + r.width()) * zoom);
    const int bottom = qRound((r.y() + r.height()) * zoom);
    return QRect(left, top, right - left, bottom - top);
}

} // namespace

StatusPanels::StatusPanels(PictureLists &pictures, QWidget *parent)
    : BevelPanel(parent, Outer::Raised)
    , m_pictures(pictures)
{
    setObjectName(QStringLiteral("statusColumn"));

    m_scorePanel = panel(this, QStringLiteral("scorePanel"), QRect(3, 3, 84, 38));
    // the pictures come with the zoom (setZoom), drawn once at the size shown
    m_scorePicture = picture(m_scorePanel, QStringLiteral("scorePicture"), QRect(1, 1, 82, 36), QPixmap());
    //: the caption of the score's panel beside the board; a narrow panel
    label(m_scorePanel, QStringLiteral("scoreCaption"), QRect(4, 4, 77, 13), tr("Score:"), 11, true);
    m_scoreLabel = label(m_scorePanel, QStringLiteral("scoreLabel"), QRect(4, 16, 77, 17), QStringLiteral("0"), 16, true);

    auto *panelBest = panel(this, QStringLiteral("bestPanel"), QRect(3, 43, 84, 38));
    picture(panelBest, QStringLiteral("bestPicture"), QRect(1, 1, 82, 36), QPixmap());
    //: the caption of the panel beside the board that shows the best score of this setup; a narrow panel
    m_bestCaption = label(panelBest, QStringLiteral("bestCaption"), QRect(4, 4, 77, 13), tr("Best result:"), 11, false);
    m_bestLabel = label(panelBest, QStringLiteral("bestLabel"), QRect(4, 16, 77, 13), QStringLiteral("0"), 13, false);

    m_nextPanel = panel(this, QStringLiteral("nextPanel"), QRect(3, 83, 85, 38));
    //: the caption of the panel that shows the colors of the balls to come; a narrow panel
    label(m_nextPanel, QStringLiteral("nextCaption"), QRect(4, 4, 77, 13), tr("Next:"), 11, false);
    auto *balls = new BevelPanel(m_nextPanel, Outer::Raised, true);
    balls->setObjectName(QStringLiteral("nextBalls"));
    // the next balls stand on the board's cells
    balls->setFill(BoardColours::cell());
    place(balls, QRect(1, 18, 83, 20));
    for (int k = 0; k < 5; ++k)
        m_nextBalls[k] = picture(balls, QStringLiteral("nextBall%1").arg(k + 1), QRect(2 + 16 * k, 2, 16, 16), QPixmap());
    m_nextBallsPanel = balls;

    m_setupPanel = panel(this, QStringLiteral("setupPanel"), QRect(3, 83, 85, 38));
    //: the caption of the panel that shows the board setup while the next balls are hidden; a narrow panel
    label(m_setupPanel, QStringLiteral("setupCaption"), QRect(4, 1, 77, 11), tr("Current setup:"), 9, true);
    m_setupSizeLabel = label(m_setupPanel, QStringLiteral("setupSizeLabel"), QRect(4, 12, 77, 12), setupSizeText(9, 9, 6), 9,
                       false);
    m_setupPutGetLabel = label(m_setupPanel, QStringLiteral("setupPutGetLabel"), QRect(4, 23, 77, 12), setupPutGetText(3, 5), 9,
                      false);
    m_setupPanel->hide();

    m_logoPanel = new BevelPanel(this, Outer::Raised, true);
    m_logoPanel->setObjectName(QStringLiteral("logoPanel"));
    place(m_logoPanel, QRect(6, 125, 80, 90));
    m_logo = picture(m_logoPanel, QStringLiteral("logo"), QRect(2, 2, 76, 86), QPixmap());
    m_bestPicture = findChild<QLabel *>(QStringLiteral("bestPicture"));
    m_extra = textsExtra();
    widen(m_extra);
    placeParts();
    m_announcer = new Announcer(this);
    QAccessible::installActivationObserver(this);
    if (Assistive::listening())
        nameForAssistiveTools();
    // the texts over the light place pictures stay dark on any desktop
    for (QLabel *onPicture : {findChild<QLabel *>(QStringLiteral("scoreCaption")), m_scoreLabel, m_bestCaption,
                              m_bestLabel}) {
        QPalette dark = onPicture->palette();
        dark.setColor(QPalette::WindowText, Qt::black);
        onPicture->setPalette(dark);
    }
}

StatusPanels::~StatusPanels()
{
    // The accessibility layer holds a bare pointer to this object, which must be withdrawn before
    // the object goes.
    QAccessible::removeActivationObserver(this);
}

void StatusPanels::accessibilityActiveChanged(bool active)
{
    // Switching off needs no work: the names merely grow stale, and the next activation sets them
    // all afresh.
    if (active)
        nameForAssistiveTools();
}

// Takes its values from what is on show (label texts, m_rank, m_next, m_bonusShown), so it can run
// at any moment and makes up for changes that came while nobody listened.
void StatusPanels::nameForAssistiveTools()
{
    // the picture behind the best result and the logo only decorate and
    // stay unnamed
    //: the score's panel as a screen reader names it; %1 the score
    m_scoreLabel->setAccessibleName(tr("Score: %1").arg(m_scoreLabel->text()));
    m_scorePicture->setAccessibleName(SpokenNames::rank(m_rank));
    nameBestLabel();
    nameNextBalls();
}

int StatusPanels::columnWidth(qreal zoom) const
{
    return qRound((ColumnWidth + m_extra) * zoom);
}

QString StatusPanels::setupSizeText(int width, int height, int colours)
{
    //: the board setup in a narrow panel, "9x9 / 6 colors": %1 the board's width, %2 its height, the count its colors
    return tr("%1x%2 / %n colors", nullptr, colours).arg(width).arg(height);
}

QString StatusPanels::setupPutGetText(int put, int get)
{
    //: the board setup in a narrow panel: %1 the balls put after each move, %2 the balls in a line that leaves the board
    return tr("Put: %1 / Get: %2").arg(put).arg(get);
}

int StatusPanels::textsExtra() const
{
    // the captions, the bonus, and the setup panel's lines at their widest
    struct Text
    {
        QString text;
        int px;
        bool bold;
    };
    const Text texts[] = {{tr("Score:"), 11, true},         {tr("Best result:"), 11, false},
                          {tr("Bonus"), 11, true},          {tr("Next:"), 11, false},
                          {tr("Current setup:"), 9, true},  {setupSizeText(10, 10, 8), 9, false},
                          {setupPutGetText(5, 7), 9, false}};
    constexpr int OwnTextWidth = 77;
    int extra = 0;
    for (const Text &t : texts) {
        // a pixel to spare at either end
        const int needed = QFontMetrics(Look::font(t.px, t.bold)).horizontalAdvance(t.text) + 2;
        extra = std::max(extra, needed - OwnTextWidth);
    }
    // an even number, so that what stands in the middle stays there
    return (extra + 1) / 2 * 2;
}

void StatusPanels::widen(int extra)
{
    if (extra == 0)
        return;
    for (QWidget *w : findChildren<QWidget *>()) {
        const QVariant base = w->property(BaseGeometry);
        if (!base.isValid())
            continue;
        QRect r = base.toRect();
        // the texts and the panels that hold them grow; pictures, the next
        // balls and the logo keep their size in the middle
        const bool text = w->property(BasePixelSize).isValid();
        const bool holdsTexts = w->parentWidget() == this && w != m_logoPanel;
        if (text || holdsTexts)
            r.setWidth(r.width() + extra);
        else if (w->parentWidget() == this || (w->parentWidget()->parentWidget() == this && w->parentWidget() != m_logoPanel))
            r.moveLeft(r.x() + extra / 2);
        w->setProperty(BaseGeometry, r);
    }
}

void StatusPanels::placeParts()
{
    const bool mirrored = layoutDirection() == Qt::RightToLeft;
    // parents come before their children
    for (QWidget *w : findChildren<QWidget *>()) {
        const QVariant base = w->property(BaseGeometry);
        if (!base.isValid())
            continue;
        QRect r = scaled(base.toRect(), m_zoom);
        if (mirrored) {
            // the parent's width at this zoom, set just before
            const int parentWidth = w->parentWidget() == this ? columnWidth(m_zoom) : w->parentWidget()->width();
            r.moveLeft(parentWidth - r.x() - r.width());
        }
        w->setGeometry(r);
    }
}

void StatusPanels::changeEvent(QEvent *event)
{
    BevelPanel::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        placeParts();
}

QFont StatusPanels::zoomedFont(int px, bool bold) const
{
    return Look::font(qRound(px * m_zoom), bold);
}

// The argument is a copy, so changing its ratio leaves the caller's pixmap as it was. With a
// device ratio of 2 and zoom 1.5, a picture 16 wide drawn for ratio 3 has 48 device pixels; marked
// as ratio 2 it covers 24 logical pixels, 16 times 1.5.
QPixmap StatusPanels::shownAtZoom(QPixmap drawn) const
{
    // drawn with zoom times the device pixels, shown zoom times as large
    drawn.setDevicePixelRatio(devicePixelRatioF());
    return drawn;
}

QPixmap StatusPanels::ballShown(int code) const
{
    return shownAtZoom(m_pictures.ball(BallPose::Rest, code, devicePixelRatioF() * m_zoom));
}

QPixmap StatusPanels::placeShown(int index) const
{
    return shownAtZoom(m_pictures.place(index, devicePixelRatioF() * m_zoom));
}

void StatusPanels::setZoom(qreal zoom)
{
    m_zoom = zoom;
    const int line = std::max(1, static_cast<int>(zoom));
    setLineWidth(line);
    placeParts();
    for (QWidget *w : findChildren<QWidget *>()) {
        const QVariant px = w->property(BasePixelSize);
        if (px.isValid()) {
            QFont f = w->font();
            f.setPixelSize(qRound(px.toInt() * zoom));
            w->setFont(f);
        }
        if (auto *panel = qobject_cast<BevelPanel *>(w))
            panel->setLineWidth(line);
    }
    m_scorePicture->setPixmap(placeShown(m_rank - 1));
    m_bestPicture->setPixmap(placeShown(0));
    for (int k = 0; k < 5; ++k)
        m_nextBalls[k]->setPixmap(ballShown(m_next[k]));
    m_logo->setPixmap(zoom == 1 ? logo() : shownAtZoom(logoPicture(devicePixelRatioF() * zoom)));
}


BevelPanel *StatusPanels::panel(QWidget *parent, const QString &name, const QRect &geometry)
{
    auto *p = new BevelPanel(parent, Outer::Lowered);
    p->setObjectName(name);
    place(p, geometry);
    return p;
}

QLabel *StatusPanels::picture(QWidget *parent, const QString &name, const QRect &geometry, const QPixmap &pixmap)
{
    // a label draws its picture over the panel, which shows through where
    // the picture is transparent
    auto *l = new QLabel(parent);
    l->setObjectName(name);
    place(l, geometry);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setPixmap(pixmap);
    return l;
}

QLabel *StatusPanels::label(QWidget *parent, const QString &name, const QRect &geometry, const QString &text, int px,
                            bool bold)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(name);
    place(l, geometry);
    // Without this property setZoom would leave the label's font at its first size.
    l->setProperty(BasePixelSize, px);
    l->setAlignment(Qt::AlignCenter);
    l->setTextFormat(Qt::PlainText);
    l->setFont(Look::font(px, bold));
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}

void StatusPanels::ShowScore(int32_t score)
{
    // The text is updated in any case, the spoken name only while a tool listens.
    m_scoreLabel->setText(QString::number(score));
    if (Assistive::listening())
        m_scoreLabel->setAccessibleName(tr("Score: %1").arg(score));
}

void StatusPanels::ShowRank(int32_t place)
{
    // Kept so that setZoom can draw the place again and the spoken name can be rebuilt later.
    m_rank = place;
    if (Assistive::listening())
        m_scorePicture->setAccessibleName(SpokenNames::rank(place));
    m_scorePicture->setPixmap(placeShown(place - 1));
    repaintScore();
}

void StatusPanels::repaintScore()
{
    // repaint() draws at once, where update() would wait for the event loop, which a running game
    // step may not reach soon.
    m_scorePanel->repaint();
}

void StatusPanels::ShowBestResult(int32_t value)
{
    // Changes the number alone; caption and weight belong to ShowBonus and endBonus.
    m_bestLabel->setText(QString::number(value));
    if (Assistive::listening())
        nameBestLabel();
}

void StatusPanels::nameBestLabel()
{
    const QString value = m_bestLabel->text();
    if (m_bonusShown)
        //: the best-result panel during a bonus, as a screen reader names it; %1 the bonus points
        m_bestLabel->setAccessibleName(tr("Bonus: %1").arg(value));
    else
        //: the best-result panel as a screen reader names it; %1 the best score of this setup
        m_bestLabel->setAccessibleName(tr("Best result: %1").arg(value));
}

void StatusPanels::ShowBonus(int32_t bonus)
{
    // Must be set before nameBestLabel, which picks "Bonus" or "Best result" by it.
    m_bonusShown = true;
    //: the best-result panel's caption for a moment after a move earned bonus points; a narrow panel
    m_bestCaption->setText(tr("Bonus"));
    m_bestCaption->setFont(zoomedFont(11, true));
    m_bestLabel->setFont(zoomedFont(13, true));
    m_bestLabel->setText(QString::number(bonus));
    if (Assistive::listening())
        nameBestLabel();
}

void StatusPanels::endBonus(int32_t bestResult)
{
    m_bestCaption->setFont(zoomedFont(11, false));
    m_bestLabel->setFont(zoomedFont(13, false));
    //: the caption of the panel beside the board that shows the best score of this setup; a narrow panel
    m_bestCaption->setText(tr("Best result:"));
    m_bestLabel->setText(QString::number(bestResult));
    // Cleared before the naming below, or the best result would be read out as a bonus.
    m_bonusShown = false;
    if (Assistive::listening())
        nameBestLabel();
}

void StatusPanels::ShowNextBalls(const std::array<int32_t, 5> &colours)
{
    for (int k = 0; k < 5; ++k) {
        // Remembered for later zooms and for naming; the pixmap does not tell its colour code.
        m_next[k] = colours[k];
        m_nextBalls[k]->setPixmap(ballShown(colours[k]));
        m_nextBalls[k]->repaint();
    }
    if (Assistive::listening())
        nameNextBalls();
}

void StatusPanels::nameNextBalls()
{
    QStringList spoken;
    for (int k = 0; k < 5; ++k) {
        const QString colour = SpokenNames::colour(m_next[k]);
        m_nextBalls[k]->setAccessibleName(colour);
        if (!colour.isEmpty())
            spoken << colour;
    }
    //: the panel of the next balls as a screen reader names it; %1 their colors ("red, blue, green")
    m_nextBallsPanel->setAccessibleName(tr("Next: %1").arg(TextList::join(spoken)));
}

void StatusPanels::showSetup(int width, int height, int colours, int put, int get)
{
    m_setupSizeLabel->setText(setupSizeText(width, height, colours));
    m_setupPutGetLabel->setText(setupPutGetText(put, get));
}

void StatusPanels::showNextPanel(bool on)
{
    m_nextPanel->setVisible(on);
    m_setupPanel->setVisible(!on);
}

void StatusPanels::showLogo(bool on)
{
    m_logoPanel->setVisible(on);
}

// The leading :: below is needed to reach the free function, since this member hides its name.
QPixmap StatusPanels::placePicture(int index) const
{
    // drawn on their own: the picture lists stay at the size shown
    return ::placePicture(index, devicePixelRatioF());
}

QPixmap StatusPanels::logo() const
{
    // Drawn on the first call and kept from then on; the member is mutable so that this const
    // method can fill it.
    if (m_logoAtOwnSize.isNull())
        m_logoAtOwnSize = logoPicture(devicePixelRatioF());
    return m_logoAtOwnSize;
}

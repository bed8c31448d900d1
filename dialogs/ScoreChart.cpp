// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScoreChart.h"

#include "Look.h"
#include "TextList.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>

#include <algorithm>

// Draws the latest scores as bars with a line for their running mean, and gives the same scores as
// text to screen readers. Setting the scores trims them to the newest ones and asks for a repaint.
// Painting works out scale, plot area and bar places afresh from the scores, the text size and the
// widget's size, so no layout is stored that could go stale.
ScoreChart::ScoreChart(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("scoreChart"));
    //: the chart in the statistics, as a screen reader names it
    setAccessibleName(tr("Chart of the last scores with their running mean"));
}

void ScoreChart::setScores(const std::vector<int32_t> &scores)
{
    m_scores = scores;
    if (m_scores.size() > std::size_t(Slots))
        m_scores.erase(m_scores.begin(), m_scores.end() - Slots);
    // what the bars show, for a screen reader
    QStringList spoken;
    for (int32_t score : m_scores)
        spoken << QLocale().toString(score);
    //: the chart in the statistics, as a screen reader names it once it has scores
    setAccessibleName(tr("Scores of the last games"));
    //: the chart in the statistics, read out when no game has been played with this setup
    setAccessibleDescription(spoken.isEmpty() ? tr("no game yet") : TextList::join(spoken));
    update();
}

std::vector<int32_t> ScoreChart::runningMeans() const
{
    std::vector<int32_t> means;
    // The sum is 64 bits wide because a hundred large scores could overflow 32. Scores 10, 15, 12
    // give means 10, 12, 12, as integer division drops the fractions.
    int64_t sum = 0;
    for (std::size_t i = 0; i < m_scores.size(); ++i) {
        sum += m_scores[i];
        means.push_back(static_cast<int32_t>(sum / int64_t(i + 1)));
    }
    return means;
}

void ScoreChart::setTextPixels(int pixels)
{
    m_textPixels = std::max(1, pixels);
    update();
}

int32_t ScoreChart::scaleTop() const
{
    const int32_t highest = m_scores.empty() ? 0 : *std::max_element(m_scores.begin(), m_scores.end());
    // Never below 1, because bar heights and the mean line are divided by it, and all scores may
    // be 0.
    return std::max(highest, 1);
}

int ScoreChart::slotCount() const
{
    // With 5 scores the width is still split into 20, so the bars fill the left quarter.
    return std::max(LeastSlots, static_cast<int>(m_scores.size()));
}

QRectF ScoreChart::plotArea() const
{
    const QFontMetrics fm(Look::font(m_textPixels));
    // the scale's largest number fits on the left
    const qreal left = fm.horizontalAdvance(QLocale().toString(scaleTop())) + 6;
    const qreal top = fm.height() / 2.0 + 2;
    return QRectF(left, top, width() - left - 4, height() - top - fm.height() / 2.0 - 4);
}

QRectF ScoreChart::barRect(int index) const
{
    const QRectF area = plotArea();
    const qreal slot = area.width() / slotCount();
    // A score of 50 under a top of 200 gets a quarter of the height. The index must be that of a
    // stored score; it is not checked here.
    const qreal h = area.height() * m_scores[std::size_t(index)] / scaleTop();
    return QRectF(area.left() + index * slot, area.bottom() - h, std::max(slot * 0.7, 1.0), h);
}

void ScoreChart::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPalette &pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Base));
    p.setPen(pal.color(QPalette::Mid));
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));

    const QFont font = Look::font(m_textPixels);
    p.setFont(font);
    const QRectF area = plotArea();
    p.setPen(pal.color(QPalette::Text));
    if (m_scores.empty()) {
        //: written in the middle of the statistics' chart when no game has been played with this setup
        p.drawText(rect(), Qt::AlignCenter, tr("No games yet"));
        return;
    }

    // the scale: 0 at the bottom, the highest score at the top
    const QFontMetrics fm(font);
    const QString top = QLocale().toString(scaleTop());
    p.drawText(QRectF(0, area.top() - fm.height() / 2.0, area.left() - 4, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, top);
    p.drawText(QRectF(0, area.bottom() - fm.height() / 2.0, area.left() - 4, fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("0"));
    p.drawLine(QPointF(area.left(), area.top()), QPointF(area.left(), area.bottom()));
    p.drawLine(QPointF(area.left(), area.bottom()), QPointF(area.right(), area.bottom()));

    const bool dark = Look::darkDesktop();
    const QColor bar = dark ? QColor(110, 160, 240) : QColor(60, 110, 200);
    for (int i = 0; i < int(m_scores.size()); ++i)
        p.fillRect(barRect(i), bar);

    const std::vector<int32_t> means = runningMeans();
    const qreal slot = area.width() / slotCount();
    QPainterPath line;
    for (std::size_t i = 0; i < means.size(); ++i) {
        const QPointF at(area.left() + (qreal(i) + 0.35) * slot, area.bottom() - area.height() * means[i] / scaleTop());
        if (i == 0)
            line.moveTo(at);
        else
            line.lineTo(at);
    }
    p.setPen(QPen(dark ? QColor(255, 170, 60) : QColor(215, 90, 0), std::max(1.5, m_textPixels / 5.0)));
    p.setBrush(Qt::NoBrush);
    if (means.size() == 1)
        p.drawEllipse(line.currentPosition(), 1.5, 1.5);
    else
        p.drawPath(line);
}

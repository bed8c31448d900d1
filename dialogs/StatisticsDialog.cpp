// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatisticsDialog.h"

#include <QStringList>

#include <algorithm>

#include "HelpTopics.h"
#include "ScoreChart.h"
#include "WindowZoom.h"

#include <QLabel>
#include <QPushButton>

StatisticsDialog::StatisticsDialog(QWidget *parent)
    : DialogFrame(300, 285, HelpTopic::Statistics, parent)
{
    setObjectName(QStringLiteral("statisticsDialog"));
    setWindowTitle(tr("Statistics"));

    m_setup = placeLabel(QString(), this, 8, 8, 284, 14);
    m_setup->setObjectName(QStringLiteral("setupLabel"));

    const QString captions[] = {tr("Games played:"), tr("Mean score:"), tr("Median of the last 100:"),
                                tr("Best score:"), tr("Best streak:")};
    const char *const names[] = {"gamesValue", "meanValue", "medianValue", "bestValue", "streakValue"};
    for (int i = 0; i < 5; ++i) {
        const int top = 28 + i * 17;
        QLabel *caption = placeLabel(captions[i], this, 8, top, 150, 14);
        m_values[i] = placeLabel(QStringLiteral("0"), this, 170, top, 80, 14);
        m_values[i]->setObjectName(QString::fromLatin1(names[i]));
        // the figures can be copied, to keep or to pass on
        m_values[i]->setTextInteractionFlags(Qt::TextSelectableByMouse);
        caption->setBuddy(m_values[i]);
    }

    // games played with hints are counted apart from the unaided ones above
    QLabel *hintedCaption = placeLabel(tr("Games with hints:"), this, 8, 113, 150, 14);
    m_hinted = placeLabel(QStringLiteral("0"), this, 170, 113, 122, 14);
    m_hinted->setObjectName(QStringLiteral("hintedValue"));
    m_hinted->setTextInteractionFlags(Qt::TextSelectableByMouse);
    hintedCaption->setBuddy(m_hinted);

    placeLabel(tr("The last 100 scores and their running mean:"), this, 8, 135, 284, 14);
    m_chart = new ScoreChart(this);
    m_chart->setGeometry(8, 151, 284, 96);

    m_clearButton = new QPushButton(tr("&Clear"), this);
    m_clearButton->setObjectName(QStringLiteral("clearButton"));
    m_clearButton->setGeometry(136, 255, 75, 25);
    // it sets the figures back to nothing, and comes first in the row
    addRowButton(m_clearButton, QDialogButtonBox::ResetRole);
    connect(m_clearButton, &QPushButton::clicked, this, [this] { guarded([this] { clearAsked(); }); });

    m_ok = addOkButton(QRect(217, 255, 75, 25));
    m_ok->setObjectName(QStringLiteral("okButton"));
}

void StatisticsDialog::fill(const QString &setup, const SetupStatistics &s)
{
    setLabelText(m_setup, setup);
    const int32_t values[] = {s.games, s.mean(), s.median(), s.best, s.bestStreak};
    for (int i = 0; i < 5; ++i)
        setLabelText(m_values[i], QString::number(values[i]));
    m_chart->setScores(s.recent);
    m_clearButton->setEnabled(s.games > 0);
    // the figures and the chart as one text, the dialog's description, which
    // a screen reader says as the dialog opens
    QString text = tr("Games played %1, mean score %2, median of the last 100 %3, best score %4, best streak %5.")
                       .arg(s.games)
                       .arg(s.mean())
                       .arg(s.median())
                       .arg(s.best)
                       .arg(s.bestStreak);
    text += QLatin1Char(' ') + chartSummary(s.recent);
    setAccessibleDescription(text);
    m_ok->setFocus();
}

QString StatisticsDialog::chartSummary(const std::vector<int32_t> &recent)
{
    if (recent.empty())
        return tr("No games yet.");
    const size_t shown = std::min<size_t>(recent.size(), 10);
    QStringList scores;
    int64_t sum = 0;
    for (size_t i = recent.size() - shown; i < recent.size(); ++i) {
        scores << QString::number(recent[i]);
        sum += recent[i];
    }
    const auto mean = static_cast<int32_t>(sum / static_cast<int64_t>(shown));
    if (shown == 1)
        return tr("Last game %1.").arg(scores.first());
    return tr("Last %1 games, %2, mean %3.").arg(shown).arg(scores.join(QStringLiteral(", "))).arg(mean);
}

void StatisticsDialog::fillHinted(const SetupStatistics &s)
{
    setLabelText(m_hinted, s.games > 0 ? tr("%1, best %2").arg(s.games).arg(s.best) : QStringLiteral("0"));
}

void StatisticsDialog::clearAsked()
{
    if (!m_clear)
        return;
    if (!askBeforeErasing(this, tr("Clear the statistics of this board setup?")))
        return;
    fill(m_setup->text(), m_clear());
}

void StatisticsDialog::zoomChanged(qreal zoom)
{
    m_chart->setTextPixels(WindowZoom::fontPixels(9, zoom));
}

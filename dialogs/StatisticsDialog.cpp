// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatisticsDialog.h"

#include <QStringList>

#include <algorithm>

#include "HelpTopics.h"
#include "ScoreChart.h"
#include "TextList.h"
#include "WindowZoom.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>

StatisticsDialog::StatisticsDialog(QWidget *parent)
    : DialogFrame(300, 285, HelpTopic::Statistics, parent)
{
    setObjectName(QStringLiteral("statisticsDialog"));
    //: the title of the dialog Game > Statistics
    setWindowTitle(tr("Statistics"));

    m_setup = placeLabel(QString(), this, 8, 8, 284, 14);
    m_setup->setObjectName(QStringLiteral("setupLabel"));

    const QString captions[] = {
        //: Statistics: a caption before its figure
        tr("Games played:"),
        //: Statistics: a caption before its figure, the mean of every game's score
        tr("Mean score:"),
        //: Statistics: a caption before its figure, the median of the last 100 games' scores
        tr("Median of the last 100:"),
        //: Statistics: a caption before its figure
        tr("Best score:"),
        //: Statistics: a caption before its figure, the most scoring moves in a row
        tr("Best streak:"),
    };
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
    //: Statistics: a caption before the games played with the hint and their best score
    QLabel *hintedCaption = placeLabel(tr("Games with hints:"), this, 8, 113, 150, 14);
    m_hinted = placeLabel(QStringLiteral("0"), this, 170, 113, 122, 14);
    m_hinted->setObjectName(QStringLiteral("hintedValue"));
    m_hinted->setTextInteractionFlags(Qt::TextSelectableByMouse);
    hintedCaption->setBuddy(m_hinted);

    //: Statistics: the caption above the chart
    placeLabel(tr("The last 100 scores and their running mean:"), this, 8, 135, 284, 14);
    m_chart = new ScoreChart(this);
    m_chart->setGeometry(8, 151, 284, 96);

    //: Statistics: the button that erases the statistics of this setup; & marks the access key, unique in the dialog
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
        setLabelText(m_values[i], QLocale().toString(values[i]));
    m_chart->setScores(s.recent);
    m_clearButton->setEnabled(s.games > 0);
    // the figures and the chart as one text, the dialog's description, which
    // a screen reader says as the dialog opens
    const QLocale locale;
    //: the statistics read out by a screen reader: %1 the games played, %2 the mean score, %3 the median of
    //: the last 100 scores, %4 the best score, %5 the most scoring moves in a row
    QString text = tr("Games played %1, mean score %2, median of the last 100 %3, best score %4, best streak %5.")
                       .arg(locale.toString(s.games), locale.toString(s.mean()), locale.toString(s.median()),
                            locale.toString(s.best), locale.toString(s.bestStreak));
    text += QLatin1Char(' ') + chartSummary(s.recent);
    setAccessibleDescription(text);
    m_ok->setFocus();
}

QString StatisticsDialog::chartSummary(const std::vector<int32_t> &recent)
{
    if (recent.empty())
        //: the chart read out when no game has been played with this setup
        return tr("No games yet.");
    const size_t shown = std::min<size_t>(recent.size(), 10);
    QStringList scores;
    int64_t sum = 0;
    for (size_t i = recent.size() - shown; i < recent.size(); ++i) {
        scores << QLocale().toString(recent[i]);
        sum += recent[i];
    }
    const auto mean = static_cast<int32_t>(sum / static_cast<int64_t>(shown));
    if (shown == 1)
        //: the chart read out after one game; %1 its score
        return tr("Last game %1.").arg(scores.first());
    //: the chart read out: the count how many games (2 to 10), %1 their scores ("120, 45, 300"), %2 their mean
    return tr("Last %n games, %1, mean %2.", nullptr, static_cast<int>(shown))
        .arg(TextList::join(scores), QLocale().toString(mean));
}

void StatisticsDialog::fillHinted(const SetupStatistics &s)
{
    //: Statistics, after "Games with hints:": %1 how many games, %2 their best score
    setLabelText(m_hinted, s.games > 0 ? tr("%1, best %2").arg(QLocale().toString(s.games), QLocale().toString(s.best))
                                       : QStringLiteral("0"));
}

void StatisticsDialog::clearAsked()
{
    if (!m_clear)
        return;
    //: asked before the statistics of this setup are erased
    if (!askBeforeErasing(this, tr("Clear the statistics of this board setup?")))
        return;
    fill(m_setup->text(), m_clear());
}

void StatisticsDialog::zoomChanged(qreal zoom)
{
    // 9 is also the chart's text size before any zoom is applied.
    m_chart->setTextPixels(WindowZoom::fontPixels(9, zoom));
}

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DialogFrame.h"
#include "Statistics.h"

#include <functional>
#include <vector>

class QLabel;
class QPushButton;
class ScoreChart;

// The "Statistics" dialog: the player's record on the current board setup,
// the games played, the mean, median and best score, the best streak, and a
// chart of the last scores with their running mean. "&Clear" erases the
// setup's record after a question; OK closes.
class StatisticsDialog : public DialogFrame
{
    Q_OBJECT

public:
    // Erases the record and returns it as it now stands.
    using ClearRequest = std::function<SetupStatistics()>;

    explicit StatisticsDialog(QWidget *parent = nullptr);

    // What the dialog shows next: the setup's name and its record.
    void fill(const QString &setup, const SetupStatistics &statistics);
    void setClearRequest(ClearRequest clear) { m_clear = std::move(clear); }
    // The chart in words, the last ten scores oldest first and their mean:
    // "Last 3 games, 126, 80, 88, mean 98."
    static QString chartSummary(const std::vector<int32_t> &recent);
    // The games of the setup played with hints, shown apart.
    void fillHinted(const SetupStatistics &statistics);
    QLabel *hintedLabel() const { return m_hinted; }

    QLabel *gamesLabel() const { return m_values[0]; }
    QLabel *meanLabel() const { return m_values[1]; }
    QLabel *medianLabel() const { return m_values[2]; }
    QLabel *bestLabel() const { return m_values[3]; }
    QLabel *streakLabel() const { return m_values[4]; }
    QLabel *setupLabel() const { return m_setup; }
    ScoreChart *chart() const { return m_chart; }
    QPushButton *clearButton() const { return m_clearButton; }
    QPushButton *okButton() const { return m_ok; }

protected:
    void zoomChanged(qreal zoom) override;

private:
    void clearAsked();

    QLabel *m_setup;
    QLabel *m_values[5];
    QLabel *m_hinted;
    ScoreChart *m_chart;
    QPushButton *m_clearButton;
    QPushButton *m_ok;
    ClearRequest m_clear;
};

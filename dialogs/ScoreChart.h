// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <cstdint>
#include <vector>

// A chart of scores in the order played, oldest on the left: a bar for each
// score and a line through the running mean (the mean of every score up to
// and including that one). The highest score shown is written at the top of
// the scale. With no scores it says so.
class ScoreChart : public QWidget
{
    Q_OBJECT

public:
    // The most bars shown, the last scores; and the room the chart keeps at
    // least, so that a few games show as bars of a readable width.
    static constexpr int Slots = 100;
    static constexpr int LeastSlots = 20;

    explicit ScoreChart(QWidget *parent = nullptr);

    void setScores(const std::vector<int32_t> &scores);
    const std::vector<int32_t> &scores() const { return m_scores; }
    // The running means drawn, one per score, rounded down.
    std::vector<int32_t> runningMeans() const;
    // The text's size in pixels, which follows the dialog's zoom.
    void setTextPixels(int pixels);

    // Where the bar of the score at index (0 the oldest) stands, and the
    // plotting area within the widget.
    QRectF barRect(int index) const;
    QRectF plotArea() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int32_t scaleTop() const;
    int slotCount() const;

    std::vector<int32_t> m_scores;
    int m_textPixels = 9;
};

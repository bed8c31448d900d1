// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

// A panel with the classic bevels, one pixel wide at the layout's own size: an outer bevel, raised or
// lowered, and optionally a lowered inner bevel inside it. Children placed
// at fixed positions keep them.
class BevelPanel : public QWidget
{
    Q_OBJECT

public:
    enum class Outer { Raised, Lowered };

    explicit BevelPanel(QWidget *parent = nullptr, Outer outer = Outer::Raised, bool innerLowered = false);

    void setFill(const QColor &fill);
    // The width of each bevel's lines, 1 unless the window is zoomed.
    void setLineWidth(int width);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Outer m_outer;
    bool m_inner;
    QColor m_fill;
    int m_lineWidth = 1;
};

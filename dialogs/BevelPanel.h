#pragma once

#include <QColor>
#include <QWidget>

// A panel with the classic 1-pixel bevels: an outer bevel, raised or
// lowered, and optionally a lowered inner bevel inside it. Children placed
// at fixed positions keep them.
class BevelPanel : public QWidget
{
    Q_OBJECT

public:
    enum class Outer { Raised, Lowered };

    explicit BevelPanel(QWidget *parent = nullptr, Outer outer = Outer::Raised, bool innerLowered = false);

    void setFill(const QColor &fill);
    // The width of the bevels on each side (1, or 2 with an inner bevel).

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Outer m_outer;
    bool m_inner;
    QColor m_fill;
};

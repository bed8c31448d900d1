// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoardColours.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace BoardColours {

namespace {

QColor mixed(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

bool darkCell(const QColor &cell)
{
    return luminance(cell) < 0.18;
}

} // namespace

QColor cell()
{
    QColor base = QGuiApplication::palette().color(QPalette::Active, QPalette::Base);
    base.setAlpha(255);
    return base;
}

QColor grid()
{
    const QColor c = cell();
    if (!darkCell(c))
        return QColor(0xc0, 0xc0, 0xc0);
    return mixed(c, QColor(255, 255, 255), 0.22);
}

QColor cursor()
{
    // darker than both the white cell and the silver line on a light board,
    // lighter than both on a dark one
    if (!darkCell(cell()))
        return QColor(0x5a, 0x5a, 0x5a);
    return QColor(0xd8, 0xd8, 0xd8);
}

double luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor halo(const QColor &rim, const QColor &cell)
{
    // the rim is thin: at x1 it shares its pixels with the cell, so it must
    // stand off well beyond the least on its own
    if (contrast(rim, cell) >= 2.5 * LeastBallContrast)
        return QColor();
    // a soft light grey on a dark cell, near black on a light one; pure
    // white or black where the soft one would not reach the contrast
    const QColor soft = darkCell(cell) ? QColor(0xc8, 0xcc, 0xd0) : QColor(0x30, 0x30, 0x30);
    if (contrast(soft, cell) >= LeastBallContrast + 1)
        return soft;
    return contrast(Qt::white, cell) > contrast(Qt::black, cell) ? QColor(Qt::white) : QColor(Qt::black);
}

} // namespace BoardColours

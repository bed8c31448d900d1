// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Colour measurement for the ball tests: linear light, simulated colour
// vision, CIELAB and the CIEDE2000 colour difference.

#include <QColor>

#include <array>
#include <cmath>

namespace ColourVision {

using Vec3 = std::array<double, 3>;
using Matrix3 = std::array<Vec3, 3>;

enum class Vision { Normal, Protanopia, Deuteranopia, Tritanopia };

// Simulation of dichromacy at severity 1.0 by G. M. Machado, M. M. Oliveira
// and L. A. F. Fernandes, "A Physiologically-based Model for Simulation of
// Color Vision Deficiency", IEEE Transactions on Visualization and Computer
// Graphics 15(6), 2009, 1291-1298 (the published matrices for severity 1.0).
// They act on linear RGB; rows give the red, green and blue outputs.
inline const Matrix3 &visionMatrix(Vision vision)
{
    static const Matrix3 normal = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    static const Matrix3 protanopia = {{
        {0.152286, 1.052583, -0.204868},
        {0.114503, 0.786281, 0.099216},
        {-0.003882, -0.048116, 1.051998},
    }};
    static const Matrix3 deuteranopia = {{
        {0.367322, 0.860646, -0.227968},
        {0.280085, 0.672501, 0.047413},
        {-0.011820, 0.042940, 0.968881},
    }};
    static const Matrix3 tritanopia = {{
        {1.255528, -0.076749, -0.178779},
        {-0.078411, 0.930809, 0.147602},
        {0.004733, 0.691367, 0.303900},
    }};
    switch (vision) {
    case Vision::Protanopia:
        return protanopia;
    case Vision::Deuteranopia:
        return deuteranopia;
    case Vision::Tritanopia:
        return tritanopia;
    case Vision::Normal:
        break;
    }
    return normal;
}

// The sRGB transfer function undone (IEC 61966-2-1): a channel 0..1 to linear light.
inline double linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

inline Vec3 linearRgb(const QColor &c)
{
    return {linear(c.redF()), linear(c.greenF()), linear(c.blueF())};
}

// What a viewer with the given vision sees of a linear colour, clipped to the
// display's range as a screen would show it.
inline Vec3 simulate(Vision vision, const Vec3 &rgb)
{
    const Matrix3 &m = visionMatrix(vision);
    Vec3 out{};
    for (int i = 0; i < 3; ++i) {
        const double v = m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2];
        out[i] = std::fmin(1.0, std::fmax(0.0, v));
    }
    return out;
}

// CIELAB (D65 white) of a linear sRGB colour.
inline Vec3 lab(const Vec3 &rgb)
{
    const double x = 0.4124564 * rgb[0] + 0.3575761 * rgb[1] + 0.1804375 * rgb[2];
    const double y = 0.2126729 * rgb[0] + 0.7151522 * rgb[1] + 0.0721750 * rgb[2];
    const double z = 0.0193339 * rgb[0] + 0.1191920 * rgb[1] + 0.9503041 * rgb[2];
    auto f = [](double t) {
        constexpr double e = 216.0 / 24389.0, k = 24389.0 / 27.0;
        return t > e ? std::cbrt(t) : (k * t + 16) / 116;
    };
    const double fx = f(x / 0.95047), fy = f(y / 1.0), fz = f(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// The CIEDE2000 colour difference with kL = kC = kH = 1, as written out by
// G. Sharma, W. Wu and E. N. Dalal, "The CIEDE2000 Color-Difference Formula:
// Implementation Notes, Supplementary Test Data, and Mathematical
// Observations", Color Research and Application 30(1), 2005, 21-30.
inline double deltaE2000(const Vec3 &lab1, const Vec3 &lab2)
{
    constexpr double pi = 3.14159265358979323846;
    const double deg = pi / 180;
    const double c1 = std::hypot(lab1[1], lab1[2]), c2 = std::hypot(lab2[1], lab2[2]);
    const double cMean = (c1 + c2) / 2;
    const double c7 = std::pow(cMean, 7);
    const double g = 0.5 * (1 - std::sqrt(c7 / (c7 + std::pow(25.0, 7))));
    const double a1 = (1 + g) * lab1[1], a2 = (1 + g) * lab2[1];
    const double cp1 = std::hypot(a1, lab1[2]), cp2 = std::hypot(a2, lab2[2]);
    auto hue = [deg](double b, double a) {
        if (a == 0 && b == 0)
            return 0.0;
        const double h = std::atan2(b, a) / deg;
        return h < 0 ? h + 360 : h;
    };
    const double hp1 = hue(lab1[2], a1), hp2 = hue(lab2[2], a2);

    const double dL = lab2[0] - lab1[0];
    const double dC = cp2 - cp1;
    double dh = 0;
    if (cp1 * cp2 != 0) {
        dh = hp2 - hp1;
        if (dh > 180)
            dh -= 360;
        else if (dh < -180)
            dh += 360;
    }
    const double dH = 2 * std::sqrt(cp1 * cp2) * std::sin(dh / 2 * deg);

    const double lMean = (lab1[0] + lab2[0]) / 2;
    const double cpMean = (cp1 + cp2) / 2;
    double hMean = hp1 + hp2;
    if (cp1 * cp2 != 0) {
        if (std::fabs(hp1 - hp2) <= 180)
            hMean /= 2;
        else if (hp1 + hp2 < 360)
            hMean = (hp1 + hp2 + 360) / 2;
        else
            hMean = (hp1 + hp2 - 360) / 2;
    }
    const double t = 1 - 0.17 * std::cos((hMean - 30) * deg) + 0.24 * std::cos(2 * hMean * deg)
                     + 0.32 * std::cos((3 * hMean + 6) * deg) - 0.20 * std::cos((4 * hMean - 63) * deg);
    const double dTheta = 30 * std::exp(-std::pow((hMean - 275) / 25, 2));
    const double cp7 = std::pow(cpMean, 7);
    const double rc = 2 * std::sqrt(cp7 / (cp7 + std::pow(25.0, 7)));
    const double l50 = (lMean - 50) * (lMean - 50);
    const double sl = 1 + 0.015 * l50 / std::sqrt(20 + l50);
    const double sc = 1 + 0.045 * cpMean;
    const double sh = 1 + 0.015 * cpMean * t;
    const double rt = -std::sin(2 * dTheta * deg) * rc;
    const double l = dL / sl, c = dC / sc, h = dH / sh;
    return std::sqrt(l * l + c * c + h * h + rt * c * h);
}

// The difference between two linear colours as a viewer with the vision sees them.
inline double difference(Vision vision, const Vec3 &rgb1, const Vec3 &rgb2)
{
    return deltaE2000(lab(simulate(vision, rgb1)), lab(simulate(vision, rgb2)));
}

} // namespace ColourVision

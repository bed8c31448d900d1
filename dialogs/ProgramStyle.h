// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The program's widget style: Fusion, the same on every desktop so that the
// fixed layouts look as they were drawn, with one change: a group box's
// caption sits in its frame line, and the frame runs above the box's first
// row of controls instead of through it.
class ProgramStyle : public QProxyStyle
{
    Q_OBJECT

public:
    ProgramStyle();

    // Makes this the application's style; the application owns it.
    static void install();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl sub,
                         const QWidget *widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
};

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIconEngine>

// The arrows of the button that a menu bar too narrow for its menus shows
// (two chevrons pointing along the bar, or down it), drawn in code in the
// palette's text colour at whatever size the button asks for: the style's
// own icon is a file that loading would have Qt look through every image
// plugin at start, for a button that is rarely shown.
class ExtensionIcon : public QIconEngine
{
public:
    explicit ExtensionIcon(Qt::Orientation orientation) : m_orientation(orientation) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;
    QString key() const override;

private:
    Qt::Orientation m_orientation;
};

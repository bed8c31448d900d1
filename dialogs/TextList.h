// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QStringList>

// A list of items in a sentence, such as the balls a screen reader names
// one after another, joined with the separator of the player's language.
class TextList
{
    Q_DECLARE_TR_FUNCTIONS(TextList)

public:
    // The items joined with the translated separator (", " in English).
    static QString join(const QStringList &items);
};

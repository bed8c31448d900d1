// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextList.h"

QString TextList::join(const QStringList &items)
{
    //: the separator between the items of a list within a sentence ("red D5, blue C3, green A1"),
    //: mostly read out by a screen reader; a comma and a space in English
    return items.join(tr(", "));
}

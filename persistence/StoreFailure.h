// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What the settings store failed to do, kept until the file and the reason
// are known, then worded as one sentence of the player's language: "Failed
// to create key Setup0 in /home/ann/.config/Bramwick/Quorvel.ini: No space
// left on device".
class StoreFailure
{
public:
    enum class Kind { CreateKey, SetData, DeleteKey, InvalidType };

    // name: the section (CreateKey, DeleteKey; empty for the program key
    // itself) or the value (SetData, InvalidType).
    StoreFailure(Kind kind, const QString &name);

    // The sentence, with the settings file's path and the reason where they
    // are not empty.
    QString text(const QString &path, const QString &reason) const;

private:
    Kind m_kind;
    QString m_name;
};

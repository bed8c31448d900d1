// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

// The contents of an INI file in the form that Qt's QSettings reads and
// writes: sections of named values, the top-level values under [General].
// A value is kept as it stands in the file (escaped, perhaps quoted) and is
// turned into text only when asked for, so that values that are not text,
// written by some other tool, go back to the file unchanged.
//
// Groups and value names are as QSettings names them: a group is a section
// and the subgroups within it, joined by "/" ("Setup2", "Setup2/Extra"),
// and "" is the top level.
class IniDocument
{
public:
    // Reads the text of an INI file. Lines that are not sections or values
    // are passed over, as QSettings does.
    static IniDocument parse(const QByteArray &data);
    // The text of the file: [General] first, then the sections in the order
    // in which they first appeared; within a section, the values in order.
    QByteArray serialize() const;

    // A value's text, or nothing when the stored value is not text (a list,
    // a byte array or another type that QSettings marks with "@").
    static std::optional<QString> textOf(const QByteArray &stored);
    // How a text is stored, so that textOf (and QSettings) give it back.
    static QByteArray storedText(const QString &text);

    // The stored form of a value; nullptr when there is none.
    const QByteArray *value(const QString &group, const QString &name) const;
    void setValue(const QString &group, const QString &name, const QByteArray &stored);

    // Whether any value lies in the group or below it. The top level is
    // there when any value is.
    bool groupExists(const QString &group) const;
    // Removes every value in the group and below it; false when there was none.
    bool removeGroup(const QString &group);
    // Moves every value of the group and below it to the group `to`, which
    // must lie outside it; what `to` held is replaced.
    void moveGroup(const QString &from, const QString &to);

    // Whether test accepts the stored form of any value.
    bool anyValue(const std::function<bool(const QByteArray &stored)> &test) const;
    // Removes every value whose stored form drop accepts; gives how many.
    qsizetype removeValuesIf(const std::function<bool(const QByteArray &stored)> &drop);

    bool isEmpty() const;

private:
    struct Entry
    {
        QString name; // within the section, subgroups joined by "/"
        QByteArray stored;
    };
    struct Section
    {
        int64_t order = 0;
        std::vector<Entry> entries;
        // name -> index into entries, kept only for large sections
        QHash<QString, int> index;

        int find(const QString &name) const;
        void set(const QString &name, QByteArray stored);
        void rebuildIndex();
    };

    // The section and the name within it of a full key.
    static std::pair<QString, QString> split(const QString &fullKey);
    // The section and the subgroup within it of a group.
    static std::pair<QString, QString> splitGroup(const QString &group);
    Section &sectionFor(const QString &name);

    QHash<QString, Section> m_sections;
    int64_t m_nextOrder = 1;
};

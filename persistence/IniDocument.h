// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The contents of an INI file in the form that Qt's QSettings reads and
// writes: sections of named values, the top-level values under [General].
// A value is kept as it stands in the file (escaped, perhaps quoted) and is
// turned into text only when asked for, so that values that are not text,
// written by some other tool, go back to the file unchanged.
//
// Reading the file looks at each byte once: it finds where each section's
// lines lie and reads the values of [General]; the values of any other
// section are read when first asked for. A section that is not changed is
// written back as the very bytes it was read as, comments and all, so that
// a write costs what it changes and nothing of another program's is lost.
//
// Groups and value names are as QSettings names them: a group is a section
// and the subgroups within it, joined by "/" ("Setup2", "Setup2/Extra"),
// and "" is the top level.
class IniDocument
{
public:
    IniDocument();
    ~IniDocument();
    IniDocument(IniDocument &&other) noexcept;
    IniDocument &operator=(IniDocument &&other) noexcept;
    IniDocument(const IniDocument &) = delete;
    IniDocument &operator=(const IniDocument &) = delete;

    // Reads the text of an INI file, which the document shares rather than
    // copies. Lines that are not sections or values are passed over, as
    // QSettings does.
    static IniDocument parse(const QByteArray &data);
    // The text of the file: the sections as they stood, each changed one in
    // the place where it first appeared (a changed [General] first), new
    // ones at the end.
    QByteArray serialize() const;
    // The same text as a run of pieces, valid until the document changes.
    std::vector<QByteArrayView> pieces() const;

    // A value's text, or nothing when the stored value is not text (a list,
    // a byte array or another type that QSettings marks with "@").
    static std::optional<QString> textOf(const QByteArray &stored);
    // How a text is stored, so that textOf (and QSettings) give it back.
    static QByteArray storedText(const QString &text);

    // The stored form of a value; nullptr when there is none. The pointer
    // holds until the document is next used.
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

    // Every value with its key as QSettings names it ("Setup2/Name").
    void forEachValue(const std::function<void(const QString &key, const QByteArray &stored)> &visit) const;
    // Removes every value whose stored form drop accepts; gives how many.
    qsizetype removeValuesIf(const std::function<bool(const QByteArray &stored)> &drop);

    bool isEmpty() const;

private:
    struct Entry
    {
        QString name; // within the section, subgroups joined by "/"
        QByteArray stored;
    };
    struct Values
    {
        std::vector<Entry> entries;
        // name -> index into entries, kept only for large sections
        QHash<QString, int> index;

        int find(const QString &name) const;
        void set(const QString &name, QByteArray stored);
        void rebuildIndex();
    };
    // A run of the text: a section's header line and the lines up to the
    // next header, in one of the chunks of text the document holds.
    struct Block
    {
        uint32_t chunk = 0;
        uint32_t begin = 0;
        uint32_t end = 0;
        int32_t section = -1; // -1: dropped
        int32_t next = -1;    // the section's next block
        bool written = false;        // made by the document, not read from the file
        bool severalHeaders = false; // the section's header stands more than once in it
    };
    struct Section
    {
        // the section's name in UTF-8, within a chunk
        uint32_t nameChunk = 0;
        uint32_t nameBegin = 0;
        uint32_t nameLength = 0;
        int32_t first = -1;
        int32_t last = -1;
        std::unique_ptr<Values> values; // read when first asked for
        bool dirty = false;             // to be written anew from values
        bool fed = false;               // holds values from lines under [General]
    };
    struct Fed
    {
        int32_t section;
        int32_t block;
        QString name;
        QByteArray stored;
    };

    QByteArrayView nameOf(int section) const;
    int findSection(QByteArrayView utf8) const;
    int sectionFor(const QString &name) const;
    int addSection(uint32_t chunk, uint32_t begin, uint32_t length) const;
    uint32_t addChunk(QByteArray bytes) const;
    void appendBlock(int section, Block block) const;
    Values &valuesOf(int section) const;
    void readSections(int section, const std::vector<Fed> *fed) const;
    bool holdsAnyValue(int section) const;
    void dropBlocks(int section) const;
    void markDirty(int section) const;
    void forget(int section) const;
    QByteArray written(int section) const;
    void settle() const;
    void compact() const;

    mutable std::vector<QByteArray> m_chunks;
    mutable std::vector<Block> m_blocks;
    mutable std::vector<Section> m_sections; // [General] is section 0
    mutable std::vector<int32_t> m_slots;    // open addressing by name
    mutable std::vector<int32_t> m_fedSections;
    mutable std::vector<int32_t> m_cached;   // sections read on demand, not changed
    mutable int32_t m_openTail = -1;         // the block whose last line runs open to the end of the file
    mutable qsizetype m_dropped = 0;
};

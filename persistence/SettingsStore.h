// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

class QSettings;

// A failure of the store, carrying the program's message
// ("Failed to create key Setup3", "Invalid data type for 'NPut'").
class StoreError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The settings store: named text values in named sections, kept in one INI
// file. An empty section names the program key itself; a section beginning
// with "\" names a place outside the program key, which does not exist here,
// so reads there give their defaults. Every value is written as text and
// reaches the file at once. Failures throw StoreError.
//
// The file must be a regular file (or a link to one). A FIFO would hang the
// first read for good, and writing would replace a device or FIFO with a
// file; such a file, and one far larger than the program's settings can
// be, is refused: the store then has no program key, so every read gives
// its default, every write fails, and the file is left as it is.
class SettingsStore
{
public:
    // The longest text the store gives back: what a name box holds. A longer
    // value was written by some other tool, and reads as missing.
    static constexpr qsizetype MaxTextLength = 32767;
    // A settings file larger than this is refused.
    static constexpr int64_t MaxFileBytes = 16 * 1024 * 1024;

    // Opens the store kept in the INI file at filePath, creating the file
    // (and its folder) when missing. Values too long to be any of the
    // program's are dropped from the file here, once, so that they do not
    // weigh on every later write.
    explicit SettingsStore(const QString &filePath);
    ~SettingsStore();
    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    // The user's store: "Bramwick/Quorvel.ini" in the configuration folder.
    static QString defaultPath();

    // Why the file was refused when the store was opened, for the program
    // to report; empty when it was taken.
    QString refusal() const { return m_refusal; }

    // Reads give def for a missing section or value, and throw "Invalid data
    // type for '<name>'" for a value that is not text. Writes create the
    // section when missing. When the file cannot be written they throw
    // "Failed to set data for '<name>'" where the section exists, and
    // "Failed to create key <section>" where it had to be made; the failed
    // value is then not kept either.
    QString ReadText(const QString &section, const QString &name, const QString &def);
    void WriteText(const QString &section, const QString &name, const QString &value);
    int32_t ReadInteger(const QString &section, const QString &name, int32_t def);
    void WriteInteger(const QString &section, const QString &name, int32_t value);
    bool ReadBool(const QString &section, const QString &name, bool def);
    void WriteBool(const QString &section, const QString &name, bool value);
    bool SectionExists(const QString &section);
    void CreateSection(const QString &section);
    // True when a section was deleted, false for a missing section. Throws
    // "Failed to delete key <section>" when the file cannot be written; the
    // section then stays.
    bool DeleteSection(const QString &section);
    void MoveSection(const QString &oldSection, const QString &newSection);

    // Runs work while holding the lock that every copy of the program takes
    // for a change made of several reads and writes, so that two copies
    // never interleave theirs. Work must not wait for the player. When the
    // lock cannot be had (a folder without write access, a copy that hangs
    // on to it), work runs all the same.
    void locked(const std::function<void()> &work);

    // Runs work with every change it makes held in memory, and then saves
    // them all to the file in one synced save, so that they reach the disk
    // together or not at all. When a change fails, or the save does, none of
    // them is kept and the first change's failure is thrown, with the text
    // it has outside a batch. Reads inside work see the batch's changes.
    // A batch inside a batch joins the outer one.
    void batch(const std::function<void()> &work);

private:
    using KeyValues = std::vector<std::pair<QString, QVariant>>;

    // The file is one the store may open and write: a regular file within
    // the size limit, or none yet; never once it was refused.
    bool fileUsable() const;
    void dropOverlongValues();
    void reopen();
    void refresh();
    // Makes every reader of the file, this one included, read it afresh.
    void markFileChanged();
    // The text of a value, cut at its first NUL; nothing when it is missing.
    // Throws when the value is not text.
    std::optional<QString> readRaw(const QString &section, const QString &name);
    void writeRaw(const QString &section, const QString &name, const QString &text);
    // Applies change and syncs; when the file could not be written, undo
    // takes the change back out of memory and false is returned. Inside a
    // batch the sync waits for the batch's end, where failure is thrown
    // should the save fail.
    bool commit(const std::function<void()> &change, const std::function<void()> &undo,
                const StoreError &failure);
    void undoBatch();
    bool groupExists(const QString &group);
    // Every value at or below the group, by full key.
    KeyValues valuesBelow(const QString &group);
    void restore(const QString &group, const KeyValues &values);

    QString m_path;
    QString m_refusal;
    // None while the file is refused: opening one reads the file at once.
    std::unique_ptr<QSettings> m_settings;

    struct PendingChange
    {
        std::function<void()> undo;
        StoreError failure;
    };
    bool m_inBatch = false;
    std::vector<PendingChange> m_pending;
};

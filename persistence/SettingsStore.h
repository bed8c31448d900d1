// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "StoreFailure.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <sys/types.h>
#include <utility>
#include <vector>

class IniDocument;

// A failure of the store, carrying the program's message
// ("Failed to create key Setup3", "Invalid data type for 'NPut'").
class StoreError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The settings store: named text values in named sections, kept in one INI
// file that Qt's QSettings reads as well. An empty section names the
// program key itself; a section beginning with "\" names a place outside
// the program key, which does not exist here, so reads there give their
// defaults. Every value is written as text. Failures throw StoreError, whose
// text names the file and, where the system gave one, the reason.
//
// Every change is made under a lock that all copies of the program take, on
// a fresh read of the file, and the file is replaced whole by a new one that
// was written and checked first: a full disk, a kill or another copy never
// leaves it cut short or loses what another copy stored.
//
// The file must be a regular file (or a link to one). A FIFO would hang the
// first read for good, and writing would replace a device or FIFO with a
// file; such a file, one far larger than the program's settings can be, one
// that cannot be read, and a folder that cannot be made, are refused: the
// store then has no program key, so every read gives its default, every
// write fails, and the file is left as it is.
class SettingsStore
{
public:
    // The longest text the store gives back: what a name box holds. A longer
    // value was written by some other tool: it reads as missing, and stays
    // in the file as it was.
    static constexpr qsizetype MaxTextLength = 32767;
    // A settings file larger than this is refused.
    static constexpr int64_t MaxFileBytes = 16 * 1024 * 1024;

    // Opens the store kept in the INI file at filePath, creating the file
    // (and its folder) when missing; an empty path is a store refused for
    // want of a home folder.
    explicit SettingsStore(const QString &filePath);
    ~SettingsStore();
    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    // The user's store: "Bramwick/Quorvel.ini" in the configuration folder
    // ($XDG_CONFIG_HOME, or .config in the home folder); empty when there is
    // no home folder to keep it in.
    static QString defaultPath();
    // The file's path as given.
    QString path() const { return m_path; }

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
    // for a change, on a fresh read of the file that the reads inside work
    // share, so that two copies never interleave their changes. Work must
    // not wait for the player. When the lock cannot be had (a folder without
    // write access, a copy that hangs on to it), work runs all the same.
    void locked(const std::function<void()> &work);

    // Runs work on one fresh read of the file that the reads inside work
    // share, without the lock: a long list is read in one go.
    void reading(const std::function<void()> &work);

    // Runs work under the lock, with every change it makes held in memory,
    // and then saves them all to the file in one save, so that they reach
    // the disk together or not at all. When a change fails, or the save
    // does, none of them is kept and the first change's failure is thrown,
    // with the text it has outside a batch. Reads inside work see the
    // batch's changes. A batch inside a batch joins the outer one.
    void batch(const std::function<void()> &work);

private:
    struct FileIdentity
    {
        bool present = false;
        dev_t device = 0;
        ino_t inode = 0;
        int64_t size = 0;
        int64_t modified = 0; // ns
        int64_t changed = 0;  // ns
        bool operator==(const FileIdentity &other) const;
    };
    static FileIdentity identityOf(const QString &path);

    // The file is one the store may open and write: a regular file within
    // the size limit, or none yet; never once it was refused.
    bool fileUsable() const;
    // Reads the file again when it changed since it was read, or always
    // when fresh is set (a file that holds what the store holds is compared,
    // not parsed again). Inside locked() the read made at its start stands.
    void load(bool fresh = false);
    // Saves the document; false with the reason when the file is unchanged.
    bool save(QString &reason);
    // The text of a value, cut at its first NUL; nothing when it is missing.
    // Throws when the value is not text.
    std::optional<QString> readRaw(const QString &section, const QString &name);
    void writeRaw(const QString &section, const QString &name, const QString &text);
    // Makes one change: inside a batch it waits for the batch's end, outside
    // one it is a batch of its own. failure is what a failed save throws.
    void change(const StoreFailure &failure, const std::function<void()> &apply);
    // The store's error text with the file and the reason.
    StoreError failureIn(const StoreFailure &failure, const QString &reason = QString()) const;

    QString m_path;
    QString m_refusal;
    // why the file was refused, for the failures of later writes
    QString m_refusalReason;

    std::unique_ptr<IniDocument> m_document;
    FileIdentity m_loaded;
    bool m_haveDocument = false;
    // set when the last read of the file failed: nothing is written over a
    // file that could not be read
    QString m_readFailure;

    int m_holdDepth = 0;
    bool m_inBatch = false;
    bool m_batchChanged = false;
    std::optional<StoreFailure> m_batchFailure;
};

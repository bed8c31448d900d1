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
class SettingsStore
{
public:
    // Opens the store kept in the INI file at filePath, creating the file
    // (and its folder) when missing.
    explicit SettingsStore(const QString &filePath);
    ~SettingsStore();
    SettingsStore(const SettingsStore &) = delete;
    SettingsStore &operator=(const SettingsStore &) = delete;

    // The user's store: "Bramwick/Quorvel.ini" in the configuration folder.
    static QString defaultPath();

    // Reads give def for a missing section or value, and throw "Invalid data
    // type for '<name>'" for a value that is not text. Writes create the
    // section when missing and throw "Failed to create key <section>" when
    // the file cannot be written; the failed value is then not kept either.
    QString ReadText(const QString &section, const QString &name, const QString &def);
    void WriteText(const QString &section, const QString &name, const QString &value);
    int32_t ReadInteger(const QString &section, const QString &name, int32_t def);
    void WriteInteger(const QString &section, const QString &name, int32_t value);
    bool ReadBool(const QString &section, const QString &name, bool def);
    void WriteBool(const QString &section, const QString &name, bool value);
    bool SectionExists(const QString &section);
    void CreateSection(const QString &section);
    // True when a section was deleted; false for a missing section and when
    // the file cannot be written (the section then stays).
    bool DeleteSection(const QString &section);
    void MoveSection(const QString &oldSection, const QString &newSection);

private:
    using KeyValues = std::vector<std::pair<QString, QVariant>>;

    void reopen();
    void refresh();
    // The text of a value, cut at its first NUL; nothing when it is missing.
    // Throws when the value is not text.
    std::optional<QString> readRaw(const QString &section, const QString &name);
    void writeRaw(const QString &section, const QString &name, const QString &text);
    // Applies change and syncs; when the file could not be written, undo
    // takes the change back out of memory and false is returned.
    bool commit(const std::function<void()> &change, const std::function<void()> &undo);
    bool groupExists(const QString &group);
    // Every value at or below the group, by full key.
    KeyValues valuesBelow(const QString &group);
    void restore(const QString &group, const KeyValues &values);

    QString m_path;
    std::unique_ptr<QSettings> m_settings;
};

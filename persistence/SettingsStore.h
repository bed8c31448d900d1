#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <stdexcept>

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

    QString ReadText(const QString &section, const QString &name, const QString &def);
    void WriteText(const QString &section, const QString &name, const QString &value);
    int32_t ReadInteger(const QString &section, const QString &name, int32_t def);
    void WriteInteger(const QString &section, const QString &name, int32_t value);
    bool ReadBool(const QString &section, const QString &name, bool def);
    void WriteBool(const QString &section, const QString &name, bool value);
    bool SectionExists(const QString &section);
    void CreateSection(const QString &section);
    // True when a section was deleted.
    bool DeleteSection(const QString &section);
    void MoveSection(const QString &oldSection, const QString &newSection);

private:
    std::unique_ptr<QSettings> m_settings;
};

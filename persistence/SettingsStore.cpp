// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsStore.h"

#include "RegularFile.h"
#include "StoreText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

// QSettings keeps no empty groups, so a created section holds this value.
// Reads never report it; moving and deleting a section carry it along.
const QString kSectionMarker = QStringLiteral(".section");

bool outsideProgramKey(const QString &section)
{
    return section.startsWith(QLatin1Char('\\'));
}

// The QSettings group of a section of the program key ("" for the key itself).
QString groupOf(const QString &section)
{
    QString group = section;
    group.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (group.endsWith(QLatin1Char('/')))
        group.chop(1);
    return group;
}

QString keyOf(const QString &group, const QString &name)
{
    return group.isEmpty() ? name : group + QLatin1Char('/') + name;
}

StoreError createKeyError(const QString &section)
{
    return StoreError(QCoreApplication::translate("SettingsStore", "Failed to create key %1").arg(section).toStdString());
}

StoreError setDataError(const QString &name)
{
    return StoreError(QCoreApplication::translate("SettingsStore", "Failed to set data for '%1'").arg(name).toStdString());
}

StoreError deleteKeyError(const QString &section)
{
    return StoreError(QCoreApplication::translate("SettingsStore", "Failed to delete key %1").arg(section).toStdString());
}

// The program's own settings stay far below this; a larger file is looked
// through once for values that no reader would take.
constexpr int64_t kLookForOverlongAbove = 64 * 1024;

qsizetype textLength(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::QString:
        return value.toString().size();
    case QMetaType::QByteArray:
        return value.toByteArray().size();
    default:
        return 0;
    }
}

} // namespace

SettingsStore::SettingsStore(const QString &filePath)
    : m_path(filePath)
{
    // The store is created on first use; when it cannot be, reads give their
    // defaults and every write fails.
    const QString keepsIt = QCoreApplication::translate("SettingsStore", "; Quorvel runs on its default settings and leaves the file as it is");
    switch (fileKind(filePath)) {
    case FileKind::Missing:
        if (QDir().mkpath(QFileInfo(filePath).absolutePath())) {
            QFile file(filePath);
            if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                file.close();
        }
        break;
    case FileKind::Regular:
        if (fileSize(filePath) > MaxFileBytes)
            m_refusal = QCoreApplication::translate("SettingsStore", "The settings file %1 is larger than %2 bytes").arg(filePath).arg(MaxFileBytes) + keepsIt;
        break;
    case FileKind::Directory:
    case FileKind::Special:
        m_refusal = QCoreApplication::translate("SettingsStore", "The settings file %1 is not a regular file").arg(filePath) + keepsIt;
        break;
    }
    if (!m_refusal.isEmpty())
        return;
    reopen();
    dropOverlongValues();
}

bool SettingsStore::fileUsable() const
{
    if (!m_refusal.isEmpty())
        return false;
    switch (fileKind(m_path)) {
    case FileKind::Missing:
        return true;
    case FileKind::Regular:
        return fileSize(m_path) <= MaxFileBytes;
    default:
        return false;
    }
}

void SettingsStore::dropOverlongValues()
{
    if (fileSize(m_path) <= kLookForOverlongAbove)
        return;
    locked([this] {
        if (!fileUsable())
            return;
        refresh();
        KeyValues overlong;
        const QStringList keys = m_settings->allKeys();
        for (const QString &key : keys) {
            const QVariant value = m_settings->value(key);
            if (textLength(value) > MaxTextLength)
                overlong.emplace_back(key, value);
        }
        if (overlong.empty() || !m_settings->isWritable())
            return;
        // When the file cannot be written now, the values stay; reads still
        // pass them by.
        commit(
            [&] {
                for (const auto &entry : overlong)
                    m_settings->remove(entry.first);
            },
            [this, overlong] {
                for (const auto &[key, value] : overlong)
                    m_settings->setValue(key, value);
            },
            StoreError(std::string()));
    });
}

void SettingsStore::locked(const std::function<void()> &work)
{
    if (!fileUsable()) {
        work();
        return;
    }
    // Not QSettings' own lock file: it takes that one for every write, and
    // would wait for this one's holder, itself.
    QLockFile lock(m_path + QStringLiteral(".update.lock"));
    if (lock.tryLock(10000))
        markFileChanged();
    work();
}

void SettingsStore::markFileChanged()
{
    // QSettings reads the file again only when its size or its modification
    // time (to the millisecond) differs from the copy it holds. A read made
    // while another copy of the program replaced the file can be held with
    // the new file's size and time but the old contents, and would then be
    // taken for current. Moving the time on by a millisecond makes the next
    // read, under the lock, a fresh one.
    const QByteArray path = QFile::encodeName(m_path);
    struct stat st;
    if (::stat(path.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return;
    timespec times[2] = {st.st_atim, st.st_mtim};
    times[1].tv_nsec += 1000000;
    if (times[1].tv_nsec >= 1000000000) {
        times[1].tv_nsec -= 1000000000;
        ++times[1].tv_sec;
    }
    ::utimensat(AT_FDCWD, path.constData(), times, 0);
}

void SettingsStore::batch(const std::function<void()> &work)
{
    if (m_inBatch) {
        work();
        return;
    }
    if (fileUsable()) {
        if (m_settings->status() != QSettings::NoError)
            reopen();
        m_settings->sync();
    }
    m_inBatch = true;
    try {
        work();
    } catch (...) {
        undoBatch();
        throw;
    }
    m_inBatch = false;
    if (m_pending.empty())
        return;
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError) {
        m_pending.clear();
        return;
    }
    const StoreError failure = m_pending.front().failure;
    undoBatch();
    throw failure;
}

void SettingsStore::undoBatch()
{
    m_inBatch = false;
    // Latest first, so that each change finds what the one before left.
    for (auto change = m_pending.rbegin(); change != m_pending.rend(); ++change)
        change->undo();
    const bool changed = !m_pending.empty();
    m_pending.clear();
    if (changed)
        reopen();
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Bramwick/Quorvel.ini");
}

void SettingsStore::reopen()
{
    m_settings = std::make_unique<QSettings>(m_path, QSettings::IniFormat);
}

void SettingsStore::refresh()
{
    // Another copy of the program may have written since; nothing is cached.
    // A batch's changes stay in memory until its end.
    if (!m_inBatch)
        m_settings->sync();
}

std::optional<QString> SettingsStore::readRaw(const QString &section, const QString &name)
{
    if (outsideProgramKey(section) || name == kSectionMarker || !fileUsable())
        return std::nullopt;
    refresh();
    const QString key = keyOf(groupOf(section), name);
    if (!m_settings->contains(key))
        return std::nullopt;
    const QVariant value = m_settings->value(key);
    if (value.metaType().id() != QMetaType::QString)
        throw StoreError(QCoreApplication::translate("SettingsStore", "Invalid data type for '%1'").arg(name).toStdString());
    QString text = value.toString();
    if (text.size() > MaxTextLength)
        return std::nullopt;
    const qsizetype nul = text.indexOf(QChar(0));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

bool SettingsStore::commit(const std::function<void()> &change, const std::function<void()> &undo,
                           const StoreError &failure)
{
    if (m_inBatch) {
        change();
        m_pending.push_back({undo, failure});
        return true;
    }
    if (m_settings->status() != QSettings::NoError)
        reopen();
    change();
    m_settings->sync();
    if (m_settings->status() == QSettings::NoError)
        return true;
    // The change never reached the file: take it back out of the cache that
    // QSettings shares between its objects, and start with a clean status.
    undo();
    reopen();
    return false;
}

void SettingsStore::writeRaw(const QString &section, const QString &name, const QString &text)
{
    if (outsideProgramKey(section) || !fileUsable())
        throw createKeyError(section);
    refresh();
    const QString group = groupOf(section);
    // A value that cannot be set in a section that is there is named; a
    // section that cannot be made is.
    const StoreError failure = groupExists(group) ? setDataError(name) : createKeyError(section);
    if (!m_settings->isWritable())
        throw failure;
    const QString key = keyOf(group, name);
    const bool existed = m_settings->contains(key);
    const QVariant before = m_settings->value(key);
    const bool done = commit([&] { m_settings->setValue(key, text); },
                             [this, key, existed, before] {
                                 if (existed)
                                     m_settings->setValue(key, before);
                                 else
                                     m_settings->remove(key);
                             },
                             failure);
    if (!done)
        throw failure;
}

QString SettingsStore::ReadText(const QString &section, const QString &name, const QString &def)
{
    return readRaw(section, name).value_or(def);
}

void SettingsStore::WriteText(const QString &section, const QString &name, const QString &value)
{
    writeRaw(section, name, value);
}

int32_t SettingsStore::ReadInteger(const QString &section, const QString &name, int32_t def)
{
    const std::optional<QString> text = readRaw(section, name);
    if (!text)
        return def;
    return textToIntegerOr(text->toStdString(), def);
}

void SettingsStore::WriteInteger(const QString &section, const QString &name, int32_t value)
{
    writeRaw(section, name, QString::number(value));
}

bool SettingsStore::ReadBool(const QString &section, const QString &name, bool def)
{
    const std::optional<QString> text = readRaw(section, name);
    if (!text)
        return def;
    return textToBool(text->toStdString(), def);
}

void SettingsStore::WriteBool(const QString &section, const QString &name, bool value)
{
    writeRaw(section, name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool SettingsStore::groupExists(const QString &group)
{
    if (group.isEmpty())
        return QFileInfo::exists(m_path);
    m_settings->beginGroup(group);
    const bool exists = !m_settings->childKeys().isEmpty() || !m_settings->childGroups().isEmpty();
    m_settings->endGroup();
    return exists;
}

SettingsStore::KeyValues SettingsStore::valuesBelow(const QString &group)
{
    KeyValues values;
    m_settings->beginGroup(group);
    const QStringList keys = m_settings->allKeys();
    m_settings->endGroup();
    for (const QString &key : keys) {
        const QString full = keyOf(group, key);
        values.emplace_back(full, m_settings->value(full));
    }
    return values;
}

void SettingsStore::restore(const QString &group, const KeyValues &values)
{
    m_settings->remove(group);
    for (const auto &[key, value] : values)
        m_settings->setValue(key, value);
}

bool SettingsStore::SectionExists(const QString &section)
{
    if (outsideProgramKey(section) || !fileUsable())
        return false;
    refresh();
    return groupExists(groupOf(section));
}

void SettingsStore::CreateSection(const QString &section)
{
    if (!SectionExists(section))
        writeRaw(section, kSectionMarker, QString());
}

bool SettingsStore::DeleteSection(const QString &section)
{
    if (!SectionExists(section))
        return false;
    if (!m_settings->isWritable())
        throw deleteKeyError(section);
    const QString group = groupOf(section);
    const KeyValues before = valuesBelow(group);
    if (before.empty())
        return false;
    if (!commit([&] { m_settings->remove(group); }, [this, group, before] { restore(group, before); },
                deleteKeyError(section)))
        throw deleteKeyError(section);
    return true;
}

void SettingsStore::MoveSection(const QString &oldSection, const QString &newSection)
{
    if (!SectionExists(oldSection) || SectionExists(newSection))
        return;
    if (outsideProgramKey(newSection))
        throw createKeyError(newSection);
    const QString from = groupOf(oldSection);
    const QString to = groupOf(newSection);
    // A section cannot be moved into itself or below itself.
    if (from.isEmpty() || to.isEmpty() || to == from || to.startsWith(from + QLatin1Char('/')))
        return;
    if (!m_settings->isWritable())
        throw createKeyError(newSection);
    const KeyValues values = valuesBelow(from);
    const bool done = commit(
        [&] {
            for (const auto &[key, value] : values)
                m_settings->setValue(to + key.mid(from.size()), value);
            m_settings->remove(from);
        },
        [this, from, to, values] {
            m_settings->remove(to);
            restore(from, values);
        },
        createKeyError(newSection));
    if (!done)
        throw createKeyError(newSection);
}

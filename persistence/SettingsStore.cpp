// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsStore.h"

#include "IniDocument.h"
#include "RegularFile.h"
#include "StoreFailure.h"
#include "StoreText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

// QSettings keeps no empty groups, so a created section holds this value.
// Reads never report it; moving and deleting a section carry it along.
const QString kSectionMarker = QStringLiteral(".section");

// A leading backslash marks a section that this store does not keep: "\Other" is outside,
// "Other\Sub" is inside. Reads treat such a section as absent, and writeRaw and MoveSection throw
// when asked to make one.
bool outsideProgramKey(const QString &section)
{
    return section.startsWith(QLatin1Char('\\'));
}

// The QSettings group of a section of the program key ("" for the key itself).
QString groupOf(const QString &section)
{
    // Backslashes become the slashes of group names and trailing ones go, so "Games\Slot\" and
    // "Games\Slot" both give "Games/Slot". Callers test outsideProgramKey first, because a leading
    // backslash is not removed here.
    QString group = section;
    group.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (group.endsWith(QLatin1Char('/')))
        group.chop(1);
    return group;
}

QString notRegularText()
{
    //: why the settings file cannot be used: a folder or a device stands in its place
    return QCoreApplication::translate("SettingsStore", "it is not a regular file");
}

QString largerThanText()
{
    const int limit = static_cast<int>(SettingsStore::MaxFileBytes);
    //: why the settings file cannot be read
    return QCoreApplication::translate("SettingsStore", "the file is larger than %n bytes", nullptr, limit);
}


// A lock file that stays empty for this long was left by a copy that died
// (or found the disk full) between making it and writing its owner into
// it; QLockFile itself would take it over only after half a minute.
constexpr qint64 kEmptyLockIsStaleAfterMs = 250;
constexpr qint64 kLockWaitMs = 10000;

qint64 ageMs(const QFileInfo &info)
{
    return info.lastModified().msecsTo(QDateTime::currentDateTime());
}

// A copy killed while it took over a dead copy's lock leaves behind the file
// that kept that takeover to itself (and, killed while taking over that one
// in turn, a file for it too). Nobody needs them once the lock is held again:
// the holder clears those whose owner is gone, so they do not stay for good
// in a folder that no copy contends for.
void clearDeadTakeovers(const QString &lockPath)
{
    const QFileInfo lockInfo(lockPath);
    const QString lockName = lockInfo.fileName();
    const QDir folder = lockInfo.dir();
    const QStringList found = folder.entryList({lockName + QStringLiteral(".rmlock*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : found) {
        // the takeover files are the lock's name followed by ".rmlock" once
        // or more, a file for each level that was itself taken over
        QStringView rest = QStringView(name).mid(lockName.size());
        while (rest.startsWith(QLatin1String(".rmlock")))
            rest = rest.mid(7);
        if (!rest.isEmpty())
            continue;
        const QString path = folder.filePath(name);
        qint64 pid = 0;
        QString host;
        QString application;
        const bool known = QLockFile(path).getLockInfo(&pid, &host, &application);
        const bool alive = known && pid > 0 && host == QSysInfo::machineHostName()
            && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
        // a file with no owner written into it yet may be a live copy's
        // first moment; it counts as left behind only once it has aged
        if (!alive && (known || ageMs(QFileInfo(path)) > kEmptyLockIsStaleAfterMs))
            QFile::remove(path);
    }
}

bool takeLock(QLockFile &lock, const QString &lockPath)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        // QLockFile's own wait sleeps 100 ms and more between its tries;
        // the store's writes take a few milliseconds, so it tries often
        if (lock.tryLock(0)) {
            clearDeadTakeovers(lockPath);
            return true;
        }
        if (lock.error() != QLockFile::LockFailedError)
            return false;
        const QFileInfo info(lockPath);
        if (info.exists() && info.size() == 0 && ageMs(info) > kEmptyLockIsStaleAfterMs) {
            QFile::remove(lockPath);
            continue;
        }
        // QLockFile takes over the lock of a copy that died only by way of
        // a second file, which a copy killed just then leaves behind, and
        // which would then keep every later copy from the lock for good
        const QFileInfo removing(lockPath + QStringLiteral(".rmlock"));
        if (removing.exists() && ageMs(removing) > kEmptyLockIsStaleAfterMs) {
            QFile::remove(removing.filePath());
            continue;
        }
        if (waited.elapsed() > kLockWaitMs)
            return false;
        ::usleep(2000);
    }
}

// Makes folder and the folders on its way; 0, or the errno of the step
// that failed (a file in a folder's place gives "Not a directory").
int makeFolder(const QString &folder)
{
    // The path is put together again from the root, so folder has to be absolute; the constructor
    // passes absolutePath(). "/a/b/c" is tried as "/a", "/a/b" and "/a/b/c", so a parent is there
    // before its child is made.
    const QStringList parts = QDir::cleanPath(folder).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString path;
    for (const QString &part : parts) {
        path += QLatin1Char('/') + part;
        const QByteArray name = QFile::encodeName(path);
        struct stat st {};
        if (::stat(name.constData(), &st) == 0) {
            if (!S_ISDIR(st.st_mode))
                return ENOTDIR;
            continue;
        }
        if (errno != ENOENT)
            return errno;
        // EEXIST is no failure: another process may have made the folder between stat and mkdir.
        if (::mkdir(name.constData(), 0777) != 0 && errno != EEXIST)
            return errno;
    }
    return 0;
}

// Counts a hold of the store for as long as it lives, thrown out of or not.
class HoldDepth
{
public:
    explicit HoldDepth(int &depth) : m_depth(depth) { ++m_depth; }
    ~HoldDepth() { --m_depth; }
    // A copy would count down a second time without having counted up, and the depth would then
    // reach 0 while a hold still lives.
    HoldDepth(const HoldDepth &) = delete;
    HoldDepth &operator=(const HoldDepth &) = delete;

private:
    int &m_depth;
};

} // namespace

SettingsStore::SettingsStore(const QString &filePath)
    : m_path(filePath)
    , m_document(std::make_unique<IniDocument>())
{
    // The file is created on first use; when it cannot be, reads give their
    // defaults and every write fails.
    if (filePath.isEmpty()) {
        //: why the settings cannot be kept, after "Failed to create key …:"; "them" are the settings
        m_refusalReason = QCoreApplication::translate("SettingsStore", "there is no home folder to keep them in");
        //: said at start when the settings have no place; HOME is the name of the setting that names the home folder
        m_refusal = QCoreApplication::translate("SettingsStore", "Quorvel cannot keep its settings: there is no usable home folder (HOME) to keep them in");
        return;
    }
    switch (fileKind(filePath)) {
    case FileKind::Missing: {
        const QString folder = QFileInfo(filePath).absolutePath();
        const int error = makeFolder(folder);
        if (error != 0) {
            m_refusalReason = systemReason(error);
            //: %1 the folder's path, %2 why the system refused
            m_refusal = QCoreApplication::translate("SettingsStore", "The settings folder %1 cannot be made: %2; Quorvel cannot keep its settings")
                            .arg(folder, m_refusalReason);
            return;
        }
        QFile file(filePath);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            file.close();
        break;
    }
    case FileKind::Regular:
        if (fileSize(filePath) > MaxFileBytes) {
            m_refusalReason = largerThanText();
            const int limit = static_cast<int>(MaxFileBytes);
            //: %1 the settings file's path; the game starts all the same
            m_refusal = QCoreApplication::translate("SettingsStore",
                                                    "The settings file %1 is larger than %n bytes; Quorvel runs on its "
                                                    "default settings and leaves the file as it is",
                                                    nullptr, limit)
                            .arg(filePath);
        }
        break;
    case FileKind::Directory:
    case FileKind::Special:
        m_refusalReason = notRegularText();
        //: %1 the settings file's path (a folder or a device stands there); the game starts all the same
        m_refusal = QCoreApplication::translate("SettingsStore", "The settings file %1 is not a regular file; Quorvel runs on "
                                                                 "its default settings and leaves the file as it is")
                        .arg(filePath);
        break;
    }
    if (!m_refusal.isEmpty())
        return;
    load(true);
    if (!m_readFailure.isEmpty()) {
        // what cannot be read is never written over
        m_refusalReason = m_readFailure;
        //: %1 the settings file's path, %2 why it cannot be read; the game starts all the same
        m_refusal = QCoreApplication::translate("SettingsStore", "The settings file %1 cannot be read: %2; Quorvel runs on its "
                                                                 "default settings and leaves the file as it is")
                        .arg(filePath, m_readFailure);
        m_haveDocument = false;
    }
}

// Defined here because unique_ptr needs the complete IniDocument to delete it, and its header is
// included above.
SettingsStore::~SettingsStore() = default;

QString SettingsStore::defaultPath()
{
    // The configuration folder as the desktop's base directories name it.
    // Without a home folder nothing is kept: the program writes nowhere else.
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    QString base;
    // A value that is unset, empty or relative is passed over and HOME is used instead. An empty
    // result from this function makes the constructor refuse with the message about the missing
    // home folder.
    if (configHome.startsWith('/')) {
        base = QFile::decodeName(configHome);
    } else {
        const QByteArray home = qgetenv("HOME");
        if (!home.startsWith('/') || home == "/" || !QFileInfo(QFile::decodeName(home)).isDir())
            return QString();
        base = QFile::decodeName(home) + QStringLiteral("/.config");
    }
    while (base.size() > 1 && base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base + QStringLiteral("/Bramwick/Quorvel.ini");
}

// Equal identities let load keep the document without reading the file again. A replaced file
// shows in its inode, and the change time moves even when an edit sets the modification time back.
bool SettingsStore::FileIdentity::operator==(const FileIdentity &other) const
{
    return present == other.present && device == other.device && inode == other.inode && size == other.size
        && modified == other.modified && changed == other.changed;
}

SettingsStore::FileIdentity SettingsStore::identityOf(const QString &path)
{
    FileIdentity identity;
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return identity;
    identity.present = true;
    identity.device = st.st_dev;
    identity.inode = st.st_ino;
    identity.size = static_cast<int64_t>(st.st_size);
    // Seconds and nanoseconds are joined in one number, so two writes within one second can still
    // differ: 5 s and 20 ns give 5000000020.
    identity.modified = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    identity.changed = static_cast<int64_t>(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return identity;
}

bool SettingsStore::fileUsable() const
{
    if (!m_refusal.isEmpty())
        return false;
    switch (fileKind(m_path)) {
    // A missing file counts as usable, because writeRegularFile makes it.
    case FileKind::Missing:
        return true;
    case FileKind::Regular:
        return fileSize(m_path) <= MaxFileBytes;
    default:
        return false;
    }
}

void SettingsStore::load(bool fresh)
{
    if (!m_refusal.isEmpty())
        return;
    if (m_holdDepth > 0 && m_haveDocument && !fresh)
        return;
    const FileIdentity now = identityOf(m_path);
    if (!fresh && m_haveDocument && now == m_loaded)
        return;
    if (fresh && m_haveDocument && m_loaded.present && now.present) {
        // Read afresh all the same, since another copy may have changed the
        // file within one tick of its clock; a file that still holds what
        // was read from it (or written to it) is not read into memory again.
        if (sameContents(m_path, m_document->pieces(), MaxFileBytes) == ContentCheck::Same) {
            m_loaded = now;
            return;
        }
    }
    m_readFailure.clear();
    m_loaded = FileIdentity();
    m_haveDocument = true;
    switch (fileKind(m_path)) {
    case FileKind::Missing:
        *m_document = IniDocument();
        return;
    case FileKind::Directory:
    case FileKind::Special:
        m_readFailure = notRegularText();
        *m_document = IniDocument();
        return;
    case FileKind::Regular:
        break;
    }
    QByteArray bytes;
    int error = 0;
    switch (readRegularFile(m_path, MaxFileBytes, bytes, &error)) {
    case ReadOutcome::Read:
        *m_document = IniDocument::parse(bytes);
        m_loaded = now;
        return;
    case ReadOutcome::NotRegular:
        m_readFailure = notRegularText();
        break;
    case ReadOutcome::TooLarge:
        m_readFailure = largerThanText();
        break;
    case ReadOutcome::CannotOpen:
        if (fileKind(m_path) == FileKind::Missing) {
            *m_document = IniDocument();
            return;
        }
        m_readFailure = systemReason(error != 0 ? error : EIO);
        break;
    }
    *m_document = IniDocument();
}

bool SettingsStore::save(QString &reason)
{
    if (!m_readFailure.isEmpty()) {
        reason = m_readFailure;
        return false;
    }
    if (!fileUsable()) {
        reason = notRegularText();
        return false;
    }
    const std::vector<QByteArrayView> pieces = m_document->pieces();
    int64_t size = 0;
    for (const QByteArrayView piece : pieces)
        size += piece.size();
    if (size > MaxFileBytes) {
        const int limit = static_cast<int>(MaxFileBytes);
        //: why a write was refused, after "Failed to set data for '…' in …:"
        reason = QCoreApplication::translate("SettingsStore", "the file would be larger than %n bytes", nullptr, limit);
        return false;
    }
    if (!writeRegularFile(m_path, pieces, &reason))
        return false;
    m_loaded = identityOf(m_path);
    return true;
}

StoreError SettingsStore::failureIn(const StoreFailure &failure, const QString &reason) const
{
    return StoreError(failure.text(m_path, reason).toStdString());
}

void SettingsStore::locked(const std::function<void()> &work)
{
    // Only the outermost call takes the lock and reads the file; inner calls work on the document
    // it already holds.
    if (m_holdDepth > 0) {
        work();
        return;
    }
    std::optional<QLockFile> lock;
    if (m_refusal.isEmpty()) {
        const QString lockPath = m_path + QStringLiteral(".lock");
        lock.emplace(lockPath);
        if (!takeLock(*lock, lockPath))
            lock.reset();
    }
    // Declared after the lock, so it is destroyed first and the depth is back to 0 before the lock
    // is released, also when work throws.
    const HoldDepth hold(m_holdDepth);
    // The file is read again once the wait for the lock is over, so work starts from what another
    // running program may have written meanwhile.
    load(true);
    work();
}

void SettingsStore::reading(const std::function<void()> &work)
{
    // No lock is taken for reading: writeRegularFile puts a whole new file in place, so a read
    // meets the old file or the new one and no mixture.
    if (m_holdDepth > 0) {
        work();
        return;
    }
    // read before the hold: under it, a document already held is kept
    load();
    const HoldDepth hold(m_holdDepth);
    work();
}

void SettingsStore::batch(const std::function<void()> &work)
{
    if (m_inBatch) {
        work();
        return;
    }
    locked([&] {
        m_inBatch = true;
        m_batchChanged = false;
        m_batchFailure.reset();
        try {
            work();
        } catch (...) {
            m_inBatch = false;
            m_haveDocument = false; // what the batch changed goes; the file is read again
            throw;
        }
        m_inBatch = false;
        if (!m_batchChanged)
            return;
        QString reason;
        if (save(reason))
            return;
        m_haveDocument = false;
        throw failureIn(m_batchFailure.value_or(StoreFailure(StoreFailure::Kind::SetData, QString())), reason);
    });
}

void SettingsStore::change(const StoreFailure &failure, const std::function<void()> &apply)
{
    batch([&] {
        if (!m_batchFailure)
            m_batchFailure = failure;
        apply();
        m_batchChanged = true;
    });
}

std::optional<QString> SettingsStore::readRaw(const QString &section, const QString &name)
{
    if (outsideProgramKey(section) || name == kSectionMarker || !m_refusal.isEmpty())
        return std::nullopt;
    load();
    const QByteArray *stored = m_document->value(groupOf(section), name);
    if (!stored)
        return std::nullopt;
    std::optional<QString> text = IniDocument::textOf(*stored);
    if (!text)
        throw failureIn(StoreFailure(StoreFailure::Kind::InvalidType, name));
    if (text->size() > MaxTextLength)
        return std::nullopt;
    const qsizetype nul = text->indexOf(QChar(0));
    if (nul >= 0)
        text->truncate(nul);
    return text;
}

void SettingsStore::writeRaw(const QString &section, const QString &name, const QString &text)
{
    if (outsideProgramKey(section))
        throw failureIn(StoreFailure(StoreFailure::Kind::CreateKey, section));
    if (!m_refusal.isEmpty())
        throw failureIn(StoreFailure(StoreFailure::Kind::CreateKey, section), m_refusalReason);
    const QString group = groupOf(section);
    batch([&] {
        // A value that cannot be set in a section that is there is named; a
        // section that cannot be made is.
        const bool there = group.isEmpty() ? m_loaded.present || !m_document->isEmpty() : m_document->groupExists(group);
        change(there ? StoreFailure(StoreFailure::Kind::SetData, name) : StoreFailure(StoreFailure::Kind::CreateKey, section),
               [&] { m_document->setValue(group, name, IniDocument::storedText(text)); });
    });
}

QString SettingsStore::ReadText(const QString &section, const QString &name, const QString &def)
{
    // A stored empty text is returned as it is; def is for a value that readRaw does not find.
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
    // WriteBool stores "1" or "0"; other texts are left to textToBool, which also gets def. A
    // missing value does not reach it.
    return textToBool(text->toStdString(), def);
}

void SettingsStore::WriteBool(const QString &section, const QString &name, bool value)
{
    writeRaw(section, name, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool SettingsStore::SectionExists(const QString &section)
{
    if (outsideProgramKey(section) || !m_refusal.isEmpty())
        return false;
    load();
    const QString group = groupOf(section);
    if (group.isEmpty())
        return m_loaded.present || !m_document->isEmpty();
    return m_document->groupExists(group);
}

void SettingsStore::CreateSection(const QString &section)
{
    batch([&] {
        // Tested inside the batch, on the document read under the lock. For a refused store or a
        // section outside the program key the answer is false, so writeRaw is reached and throws.
        if (!SectionExists(section))
            writeRaw(section, kSectionMarker, QString());
    });
}

bool SettingsStore::DeleteSection(const QString &section)
{
    bool deleted = false;
    if (!SectionExists(section))
        return false;
    batch([&] {
        if (!SectionExists(section))
            return;
        change(StoreFailure(StoreFailure::Kind::DeleteKey, section), [&] { deleted = m_document->removeGroup(groupOf(section)); });
    });
    return deleted;
}

void SettingsStore::MoveSection(const QString &oldSection, const QString &newSection)
{
    if (!SectionExists(oldSection))
        return;
    batch([&] {
        if (!SectionExists(oldSection) || SectionExists(newSection))
            return;
        if (outsideProgramKey(newSection))
            throw failureIn(StoreFailure(StoreFailure::Kind::CreateKey, newSection));
        const QString from = groupOf(oldSection);
        const QString to = groupOf(newSection);
        // A section cannot be moved into itself or below itself.
        if (from.isEmpty() || to.isEmpty() || to == from || to.startsWith(from + QLatin1Char('/')))
            return;
        change(StoreFailure(StoreFailure::Kind::CreateKey, newSection), [&] { m_document->moveGroup(from, to); });
    });
}

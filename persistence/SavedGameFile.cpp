#include "SavedGameFile.h"

#include <QFile>
#include <QSaveFile>

namespace {

SavedGameError fileError(const char *message, const QString &path)
{
    return SavedGameError(QString::fromLatin1(message).arg(path).toStdString());
}

} // namespace

SavedGame loadSavedGame(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw fileError("Cannot open file %1", path);
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw fileError("Cannot open file %1", path);
    return SavedGame::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void saveSavedGame(const QString &path, const SavedGame &game)
{
    const std::string bytes = game.format();
    const auto size = static_cast<qint64>(bytes.size());
    QSaveFile file(path);
    // Unbuffered, so that a write the disk cuts short is seen here: a
    // buffered flush can report a partial write as done.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw fileError("Cannot create file %1", path);
    if (file.write(bytes.data(), size) != size || file.size() != size || !file.commit())
        throw fileError("Cannot create file %1", path);
}

void loadSavedGameInto(const QString &path, GameEngine &engine)
{
    const SavedGame game = loadSavedGame(path);
    engine.EndSelection();
    game.applyTo(engine);
}

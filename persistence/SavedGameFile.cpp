// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedGameFile.h"

#include "RegularFile.h"

#include <QCoreApplication>

namespace {

SavedGameError fileError(const QString &message, const QString &path)
{
    return SavedGameError(message.arg(path).toStdString());
}

} // namespace

SavedGame loadSavedGame(const QString &path)
{
    QByteArray bytes;
    switch (readRegularFile(path, static_cast<int64_t>(SavedGame::MaxFileBytes), bytes)) {
    case ReadOutcome::Read:
        break;
    case ReadOutcome::NotRegular:
        throw fileError(QCoreApplication::translate("SavedGameFile", "Cannot open file %1: it is not a regular file"), path);
    case ReadOutcome::TooLarge:
        throw SavedGameError(QCoreApplication::translate("SavedGameFile", "Cannot open file %1: a saved game is at most %2 bytes long")
                                 .arg(path)
                                 .arg(SavedGame::MaxFileBytes)
                                 .toStdString());
    case ReadOutcome::CannotOpen:
        throw fileError(QCoreApplication::translate("SavedGameFile", "Cannot open file %1"), path);
    }
    if (bytes.isEmpty())
        throw fileError(QCoreApplication::translate("SavedGameFile", "Cannot open file %1: the file is empty"), path);
    return SavedGame::parse(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void saveSavedGame(const QString &path, const SavedGame &game)
{
    // Through a link the game replaces the file the link leads to, which
    // must be a regular file; a device, FIFO or socket is never replaced.
    if (regularWriteTarget(path).isEmpty())
        throw fileError(QCoreApplication::translate("SavedGameFile", "Cannot create file %1: it is not a regular file"), path);

    const std::string text = game.format();
    if (!writeRegularFile(path, QByteArray(text.data(), static_cast<qsizetype>(text.size()))))
        throw fileError(QCoreApplication::translate("SavedGameFile", "Cannot create file %1"), path);
}

void loadSavedGameInto(const QString &path, GameEngine &engine)
{
    const SavedGame game = loadSavedGame(path);
    engine.EndSelection();
    game.applyTo(engine);
}

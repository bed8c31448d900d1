// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedGameFile.h"

#include "RegularFile.h"

#include <QCoreApplication>

namespace {

SavedGameError fileError(const QString &message, const QString &path)
{
    return SavedGameError(message.arg(path).toStdString());
}

QString fieldName(SavedGameError::Field field)
{
    using Field = SavedGameError::Field;
    switch (field) {
    case Field::Score: return QCoreApplication::translate("SavedGame", "Score");
    case Field::Streak: return QCoreApplication::translate("SavedGame", "Streak");
    case Field::SetupScheme: return QCoreApplication::translate("SavedGame", "Setup scheme");
    case Field::BoardHeight: return QCoreApplication::translate("SavedGame", "Board height");
    case Field::BoardWidth: return QCoreApplication::translate("SavedGame", "Board width");
    case Field::Colours: return QCoreApplication::translate("SavedGame", "Number of colors");
    case Field::LineLength: return QCoreApplication::translate("SavedGame", "Balls in a line");
    case Field::BallsPut: return QCoreApplication::translate("SavedGame", "Balls put");
    case Field::InitialBalls: return QCoreApplication::translate("SavedGame", "Initial balls");
    case Field::None: break;
    }
    return QCoreApplication::translate("SavedGame", "Value");
}

} // namespace

QString savedGameMessage(const SavedGameError &error)
{
    using Kind = SavedGameError::Kind;
    const SavedGameError::Details &d = error.details();
    switch (d.kind) {
    case Kind::TooLarge:
        return QCoreApplication::translate("SavedGame", "A saved game is at most %1 bytes long").arg(d.value);
    case Kind::MissingLine:
        return QCoreApplication::translate("SavedGame", "List index out of bounds (%1)").arg(d.value);
    case Kind::NotInteger:
        return QCoreApplication::translate("SavedGame", "'%1' is not a valid integer value")
            .arg(QString::fromStdString(d.text));
    case Kind::OutOfRange:
        return QCoreApplication::translate("SavedGame", "%1 %2 is out of range (%3 to %4)")
            .arg(fieldName(d.field))
            .arg(d.value)
            .arg(d.low)
            .arg(d.high);
    case Kind::BelowMinimum:
        return QCoreApplication::translate("SavedGame", "%1 %2 is out of range (at least %3)")
            .arg(fieldName(d.field))
            .arg(d.value)
            .arg(d.low);
    case Kind::BallColour:
        return QCoreApplication::translate("SavedGame", "Ball color %1 at column %2, row %3 is out of range (0 to %4)")
            .arg(d.value)
            .arg(d.column)
            .arg(d.row)
            .arg(d.high);
    case Kind::Worded:
        break;
    }
    return QString::fromStdString(error.what());
}

namespace {

// The reader's error worded in the player's language.
SavedGame parseTranslated(std::string_view bytes)
{
    try {
        return SavedGame::parse(bytes);
    } catch (const SavedGameError &e) {
        throw SavedGameError(savedGameMessage(e).toStdString(), e.details());
    }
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
    return parseTranslated(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void saveSavedGame(const QString &path, const SavedGame &game)
{
    // Through a link the game replaces the file the link leads to, which
    // must be a regular file; a device, FIFO or socket is never replaced.
    if (regularWriteTarget(path).isEmpty())
        throw fileError(QCoreApplication::translate("SavedGameFile", "Cannot create file %1: it is not a regular file"), path);

    const std::string text = game.format();
    QString reason;
    if (!writeRegularFile(path, QByteArray(text.data(), static_cast<qsizetype>(text.size())), &reason))
        throw SavedGameError(QCoreApplication::translate("SavedGameFile", "Cannot create file %1: %2").arg(path, reason).toStdString());
}

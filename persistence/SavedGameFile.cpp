// SPDX-License-Identifier: GPL-3.0-or-later
#include "SavedGameFile.h"

#include "RegularFile.h"

#include <QCoreApplication>

namespace {

// Makes an error of kind Worded, since it gets a text and no details. message holds a single %1
// for the path.
SavedGameError fileError(const QString &message, const QString &path)
{
    return SavedGameError(message.arg(path).toStdString());
}

// Each field has a sentence of its own, so that a language can make the
// field's name agree with the rest of it.
QString outOfRangeText(SavedGameError::Field field)
{
    using Field = SavedGameError::Field;
    switch (field) {
    //: a saved game's score; %1 the score read, %2 and %3 the lowest and highest allowed
    case Field::Score: return QCoreApplication::translate("SavedGame", "Score %1 is out of range (%2 to %3)");
    //: a saved game's streak of scoring moves; %1 the value read, %2 and %3 the lowest and highest allowed
    case Field::Streak: return QCoreApplication::translate("SavedGame", "Streak %1 is out of range (%2 to %3)");
    //: the number of the setup scheme a saved game names; %1 the value read, %2 and %3 the bounds
    case Field::SetupScheme: return QCoreApplication::translate("SavedGame", "Setup scheme %1 is out of range (%2 to %3)");
    //: %1 the board height read from a saved game, %2 and %3 the lowest and highest allowed
    case Field::BoardHeight: return QCoreApplication::translate("SavedGame", "Board height %1 is out of range (%2 to %3)");
    //: %1 the board width read from a saved game, %2 and %3 the lowest and highest allowed
    case Field::BoardWidth: return QCoreApplication::translate("SavedGame", "Board width %1 is out of range (%2 to %3)");
    //: %1 the number of ball colors read from a saved game, %2 and %3 the lowest and highest allowed
    case Field::Colours: return QCoreApplication::translate("SavedGame", "Number of colors %1 is out of range (%2 to %3)");
    //: %1 the length of a line that leaves the board, read from a saved game; %2 and %3 the bounds
    case Field::LineLength: return QCoreApplication::translate("SavedGame", "Balls in a line %1 is out of range (%2 to %3)");
    //: %1 the number of balls put after each move, read from a saved game; %2 and %3 the bounds
    case Field::BallsPut: return QCoreApplication::translate("SavedGame", "Balls put %1 is out of range (%2 to %3)");
    //: %1 the number of balls at the start of a game, read from a saved game; %2 and %3 the bounds
    case Field::InitialBalls: return QCoreApplication::translate("SavedGame", "Initial balls %1 is out of range (%2 to %3)");
    case Field::None: break;
    }
    //: a number read from a saved game; %1 the value, %2 and %3 the lowest and highest allowed
    return QCoreApplication::translate("SavedGame", "Value %1 is out of range (%2 to %3)");
}

QString belowMinimumText(SavedGameError::Field field)
{
    if (field == SavedGameError::Field::SetupScheme)
        //: the number of the setup scheme a saved game names; %1 the value read, %2 the lowest allowed
        return QCoreApplication::translate("SavedGame", "Setup scheme %1 is out of range (at least %2)");
    //: a number read from a saved game; %1 the value, %2 the lowest allowed
    return QCoreApplication::translate("SavedGame", "Value %1 is out of range (at least %2)");
}

} // namespace

QString savedGameMessage(const SavedGameError &error)
{
    using Kind = SavedGameError::Kind;
    const SavedGameError::Details &d = error.details();
    switch (d.kind) {
    case Kind::TooLarge: {
        const int limit = static_cast<int>(d.value);
        //: a saved game that is too long; the count is the most bytes allowed
        return QCoreApplication::translate("SavedGame", "A saved game is at most %n bytes long", nullptr, limit);
    }
    case Kind::MissingLine: {
        // the missing line counted from 0 is the number of lines there are
        const int lines = static_cast<int>(d.value);
        //: a saved game ends too early; the count is the number of lines it has (the first missing one, counted from 0)
        return QCoreApplication::translate("SavedGame", "List index out of bounds (%n)", nullptr, lines);
    }
    case Kind::NotInteger:
        //: %1 the text found in a saved game where a whole number belongs
        return QCoreApplication::translate("SavedGame", "'%1' is not a valid integer value")
            .arg(QString::fromStdString(d.text));
    case Kind::OutOfRange:
        return outOfRangeText(d.field)
            .arg(d.value)
            .arg(d.low)
            .arg(d.high);
    case Kind::BelowMinimum:
        return belowMinimumText(d.field)
            .arg(d.value)
            .arg(d.low);
    case Kind::BallColour:
        //: %1 the color number read, %2 and %3 its column and row, %4 the highest color allowed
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
        // A new error is thrown with the old details, so a caller can still tell a missing line
        // from a bad number, while what() now holds the translated text in UTF-8.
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
        //: %1 the file's path; a folder or a device stands there
        throw fileError(QCoreApplication::translate("SavedGameFile", "Cannot open file %1: it is not a regular file"), path);
    case ReadOutcome::TooLarge: {
        const int limit = static_cast<int>(SavedGame::MaxFileBytes);
        //: %1 the file's path
        throw SavedGameError(QCoreApplication::translate("SavedGameFile", "Cannot open file %1: a saved game is at most %n bytes long",
                                                         nullptr, limit)
                                 .arg(path)
                                 .toStdString());
    }
    case ReadOutcome::CannotOpen:
        //: %1 the file's path
        throw fileError(QCoreApplication::translate("SavedGameFile", "Cannot open file %1"), path);
    }
    if (bytes.isEmpty())
        //: %1 the file's path
        throw fileError(QCoreApplication::translate("SavedGameFile", "Cannot open file %1: the file is empty"), path);
    return parseTranslated(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void saveSavedGame(const QString &path, const SavedGame &game)
{
    // Through a link the game replaces the file the link leads to, which
    // must be a regular file; a device, FIFO or socket is never replaced.
    if (regularWriteTarget(path).isEmpty())
        //: %1 the file's path; a folder or a device stands there
        throw fileError(QCoreApplication::translate("SavedGameFile", "Cannot create file %1: it is not a regular file"), path);

    const std::string text = game.format();
    QString reason;
    if (!writeRegularFile(path, QByteArray(text.data(), static_cast<qsizetype>(text.size())), &reason))
        //: %1 the file's path, %2 why the system refused
        throw SavedGameError(QCoreApplication::translate("SavedGameFile", "Cannot create file %1: %2").arg(path, reason).toStdString());
}

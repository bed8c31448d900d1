// SPDX-License-Identifier: GPL-3.0-or-later
#include "EngineStore.h"
#include "EngineTestAccess.h"
#include "HangGuard.h"
#include "RegularFile.h"
#include "SavedGameFile.h"
#include "TestGame.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <dirent.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// The game of the file format's own example: 9 by 9, score 120, colour 4 in
// column 2 and colours 1 and 2 in columns 6 and 7 of every row.
const std::vector<std::string> kExampleLines = {
    "120", "0", "-1", "9", "9", "653", "3",
    "004000120", "004000120", "004000120", "004000120", "004000120",
    "004000120", "004000120", "004000120", "004000120",
};

std::string joined(const std::vector<std::string> &lines, const std::string &end = "\r\n")
{
    std::string text;
    for (const std::string &line : lines)
        text += line + end;
    return text;
}

std::vector<std::string> exampleWith(std::size_t index, const std::string &line)
{
    std::vector<std::string> lines = kExampleLines;
    lines[index] = line;
    return lines;
}

// The part of the engine a load may change, and the selection it may end.
struct Snapshot
{
    BoardCodes board;
    int32_t score, streak, scheme, height, width, initBalls;
    int nColors, nGet, nPut;
    bool selected;
    int jumpPhase;

    explicit Snapshot(const GameEngine &e)
        : board(e.state().Board), score(e.state().Score), streak(e.state().Streak), scheme(e.state().SetupScheme), height(e.state().BHeight),
          width(e.state().BWidth), initBalls(e.state().InitBalls), nColors(e.state().NColors), nGet(e.state().NGet), nPut(e.state().NPut),
          selected(e.state().Selected), jumpPhase(e.state().JumpPhase)
    {
    }
    bool operator==(const Snapshot &o) const
    {
        return board == o.board && score == o.score && streak == o.streak && scheme == o.scheme
            && height == o.height && width == o.width && initBalls == o.initBalls
            && nColors == o.nColors && nGet == o.nGet && nPut == o.nPut && selected == o.selected
            && jumpPhase == o.jumpPhase;
    }
};

class SavedGameTest : public ::testing::Test
{
protected:
    QString file(const char *name) const { return m_dir.filePath(QString::fromLatin1(name)); }

    QString writeBytes(const std::string &bytes, const char *name = "game.qvs") const
    {
        QFile out(file(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes.data(), static_cast<qint64>(bytes.size()));
        return out.fileName();
    }

    std::string readBytes(const QString &path) const
    {
        QFile in(path);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll().toStdString();
    }

    // A game in progress with a selected ball, so a refused load can show
    // that it changed nothing.
    void startSomeGame()
    {
        GameEngine &e = m_game.engine;
        testState(e).BWidth = 7;
        testState(e).BHeight = 6;
        testState(e).NColors = 5;
        testState(e).NPut = 2;
        testState(e).NGet = 4;
        testState(e).InitBalls = 4;
        testState(e).Score = 33;
        testState(e).Streak = 1;
        testState(e).SetupScheme = 2;
        for (int c = 0; c < 10; ++c)
            for (int r = 0; r < 10; ++r)
                testState(e).Board[c][r] = (c + r) % 6;
        testState(e).Selected = true;
        testState(e).SelCol = 1;
        testState(e).SelRow = 0;
        testState(e).JumpPhase = 2;
    }

    QTemporaryDir m_dir;
    TestGame m_game;
};

std::string loadError(const QString &path, GameEngine &engine)
{
    try {
        loadSavedGameInto(path, engine);
    } catch (const SavedGameError &e) {
        return e.what();
    }
    return "(loaded)";
}

// The file is lines of digits, every line ended by CR LF, line 6 packing
// colours, line length and put into three digits.
TEST_F(SavedGameTest, WritesTheFormatExactly)
{
    SavedGame game;
    game.Score = 120;
    for (int r = 0; r < 9; ++r) {
        game.Board[2][r] = 4;
        game.Board[6][r] = 1;
        game.Board[7][r] = 2;
    }
    EXPECT_EQ(game.format(), joined(kExampleLines));
}

// Saving and loading brings back board, score, streak, setup and scheme on
// every board size; cells outside the loaded board keep what they held.
TEST_F(SavedGameTest, RoundTripOnEveryBoardSize)
{
    for (int w = GameSetup::MinSide; w <= GameSetup::MaxSide; ++w) {
        for (int h = GameSetup::MinSide; h <= GameSetup::MaxSide; ++h) {
            SCOPED_TRACE(std::to_string(w) + " by " + std::to_string(h));
            TestGame source;
            GameState &s = testState(source.engine);
            s.BWidth = w;
            s.BHeight = h;
            s.NColors = 8;
            s.NGet = static_cast<uint8_t>(GameSetup::maxGet(w, h));
            s.NPut = 2;
            s.InitBalls = w * h - 1;
            s.Score = 1000 * w + h;
            s.Streak = w;
            s.SetupScheme = h - 4;
            for (int c = 0; c < w; ++c)
                for (int r = 0; r < h; ++r)
                    s.Board[c][r] = (c * 7 + r * 3) % 9;

            const QString path = file("round.qvs");
            saveSavedGame(path, SavedGame::fromEngine(source.engine));
            const std::string bytes = readBytes(path);
            EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
            EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 7 + h);
            EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\r'), 7 + h);

            TestGame target;
            GameState &t = testState(target.engine);
            for (auto &column : t.Board)
                column.fill(7);
            loadSavedGameInto(path, target.engine);
            EXPECT_EQ(t.BWidth, w);
            EXPECT_EQ(t.BHeight, h);
            EXPECT_EQ(t.NColors, 8);
            EXPECT_EQ(t.NGet, GameSetup::maxGet(w, h));
            EXPECT_EQ(t.NPut, 2);
            EXPECT_EQ(t.InitBalls, w * h - 1);
            EXPECT_EQ(t.Score, 1000 * w + h);
            EXPECT_EQ(t.Streak, w);
            EXPECT_EQ(t.SetupScheme, h - 4);
            for (int c = 0; c < 10; ++c)
                for (int r = 0; r < 10; ++r)
                    EXPECT_EQ(t.Board[c][r], c < w && r < h ? s.Board[c][r] : 7) << c << ',' << r;
        }
    }
}

// A line ends at CR, LF or CR LF; a NUL ends the text; the last line needs
// no end; lines and characters beyond the format are ignored.
TEST_F(SavedGameTest, LineEndingsAndExtrasReadAlike)
{
    const std::string crlf = joined(kExampleLines);
    std::string mixed;
    for (std::size_t i = 0; i < kExampleLines.size(); ++i)
        mixed += kExampleLines[i] + (i % 3 == 0 ? "\r" : i % 3 == 1 ? "\n" : "\r\n");
    std::vector<std::string> extras = exampleWith(5, "6530");
    extras[9] = "004000120999";
    extras.push_back("anything at all");

    const std::string files[] = {
        crlf,
        joined(kExampleLines, "\n"),
        joined(kExampleLines, "\r"),
        mixed,
        crlf.substr(0, crlf.size() - 2),
        crlf + std::string("\0junk\r\nmore", 11),
        joined(extras),
        joined(exampleWith(0, "   $78")),
        joined(exampleWith(0, "0x78")),
    };
    const SavedGame expected = SavedGame::parse(crlf);
    EXPECT_EQ(expected.Score, 120);
    EXPECT_EQ(expected.NColors, 6);
    EXPECT_EQ(expected.NGet, 5);
    EXPECT_EQ(expected.NPut, 3);
    for (const std::string &bytes : files) {
        const SavedGame game = SavedGame::parse(bytes);
        EXPECT_EQ(game.format(), expected.format()) << testing::PrintToString(bytes);
    }
}

// The game kept for the next start carries its queue on a line after the
// board: five digits exactly, read back as they were written; any other line
// there is ignored as before, and a reader that knows nothing of it finds
// the usual game.
TEST_F(SavedGameTest, QueueLineAfterTheBoard)
{
    SavedGame kept = SavedGame::parse(joined(kExampleLines));
    kept.NextBalls = {3, 1, 6, 0, 0};
    kept.HasNextBalls = true;
    const std::string bytes = kept.format();
    EXPECT_EQ(bytes, joined(kExampleLines) + "31600\r\n");
    const SavedGame back = SavedGame::parse(bytes);
    EXPECT_TRUE(back.HasNextBalls);
    EXPECT_EQ(back.NextBalls, kept.NextBalls);
    EXPECT_EQ(back.Score, 120);

    // on every board height, the tallest (whose queue is the file's last
    // line the reader takes) included
    for (int32_t height = GameSetup::MinSide; height <= GameSetup::MaxSide; ++height) {
        SavedGame tall;
        tall.BHeight = height;
        tall.BWidth = 10;
        tall.NPut = 5;
        tall.InitBalls = 5;
        tall.NextBalls = {1, 2, 3, 4, 5};
        tall.HasNextBalls = true;
        const SavedGame read = SavedGame::parse(tall.format());
        EXPECT_TRUE(read.HasNextBalls) << height;
        EXPECT_EQ(read.NextBalls, tall.NextBalls) << height;
    }

    for (const char *other : {"3160", "316000", "31a00", "", " 3160"}) {
        std::vector<std::string> lines = kExampleLines;
        lines.push_back(other);
        const SavedGame game = SavedGame::parse(joined(lines));
        EXPECT_FALSE(game.HasNextBalls) << other;
        EXPECT_EQ(game.format(), joined(kExampleLines)) << other;
    }
}

// A kept game played with hints says so on a line after its queue; the
// line means nothing without a queue before it, and anything but "1" there
// leaves the game unaided. A reader that knows nothing of it ignores it as
// it ignores every line after the board.
TEST_F(SavedGameTest, HintedLineAfterTheQueue)
{
    SavedGame kept = SavedGame::parse(joined(kExampleLines));
    kept.NextBalls = {3, 1, 6, 0, 0};
    kept.HasNextBalls = true;
    kept.Hinted = true;
    EXPECT_EQ(kept.format(), joined(kExampleLines) + "31600\r\n1\r\n");
    const SavedGame back = SavedGame::parse(kept.format());
    EXPECT_TRUE(back.Hinted);
    EXPECT_TRUE(back.HasNextBalls);
    EXPECT_EQ(back.NextBalls, kept.NextBalls);
    // on the tallest board too, where it is the file's last line
    SavedGame tall;
    tall.BHeight = tall.BWidth = GameSetup::MaxSide;
    tall.NextBalls = {1, 2, 3, 0, 0};
    tall.HasNextBalls = true;
    tall.Hinted = true;
    EXPECT_TRUE(SavedGame::parse(tall.format()).Hinted);

    // a game without a queue (a saved game) carries no such line
    SavedGame saved = SavedGame::parse(joined(kExampleLines));
    saved.Hinted = true;
    EXPECT_EQ(saved.format(), joined(kExampleLines));

    struct Case
    {
        std::vector<std::string> after;
        bool hinted;
    };
    const Case cases[] = {
        {{"31600", "1"}, true},  {{"31600", "0"}, false}, {{"31600", "11"}, false},
        {{"31600", " 1"}, false}, {{"31600", ""}, false},  {{"3160", "1"}, false},
        {{"31600"}, false},       {{"31600", "1", "x"}, true},
    };
    for (const Case &c : cases) {
        std::vector<std::string> lines = kExampleLines;
        lines.insert(lines.end(), c.after.begin(), c.after.end());
        const SavedGame game = SavedGame::parse(joined(lines));
        EXPECT_EQ(game.Hinted, c.hinted) << testing::PrintToString(c.after);
        EXPECT_EQ(game.Score, 120);
    }
}

struct BadFile
{
    std::string bytes;
    std::string message;
};

// A file that is cut short or holds something other than digits is refused
// with the program's message, and the game in progress stays as it was.
TEST_F(SavedGameTest, MalformedFileIsRefusedWhole)
{
    std::vector<std::string> shortRow = kExampleLines;
    shortRow[12] = "00400012";
    const std::string crlf = joined(kExampleLines);
    const BadFile cases[] = {
        {joined({"120", "0", "-1", "9", "9", "653"}), "List index out of bounds (6)"},
        {joined(std::vector<std::string>(kExampleLines.begin(), kExampleLines.end() - 1)),
         "List index out of bounds (15)"},
        // a NUL in row 3 ends the file there
        {crlf.substr(0, crlf.find("004000120") + 3 * 11 + 4) + std::string("\0", 1) + crlf,
         "'' is not a valid integer value"},
        {"120\n\r0\r\n", "'' is not a valid integer value"},
        {joined(exampleWith(0, "abc")), "'abc' is not a valid integer value"},
        {joined(exampleWith(0, "120 ")), "'120 ' is not a valid integer value"},
        {joined(exampleWith(1, "+ 1")), "'+ 1' is not a valid integer value"},
        {joined(exampleWith(3, "")), "'' is not a valid integer value"},
        {joined(exampleWith(5, "65")), "'' is not a valid integer value"},
        {joined(exampleWith(5, "6a3")), "'a' is not a valid integer value"},
        {joined(exampleWith(5, "$53")), "'$' is not a valid integer value"},
        {joined(exampleWith(8, "0040 0120")), "' ' is not a valid integer value"},
        {joined(exampleWith(8, "004x00120")), "'x' is not a valid integer value"},
        {joined(exampleWith(8, "-04000120")), "'-' is not a valid integer value"},
        {joined(shortRow), "'' is not a valid integer value"},
    };
    for (const BadFile &bad : cases) {
        startSomeGame();
        const Snapshot before(m_game.engine);
        EXPECT_EQ(loadError(writeBytes(bad.bytes), m_game.engine), bad.message)
            << testing::PrintToString(bad.bytes);
        EXPECT_TRUE(Snapshot(m_game.engine) == before) << bad.message;
        EXPECT_EQ(m_game.hooks.jumpsStopped, 0);
    }
    // an empty file is named as such
    const QString empty = writeBytes("");
    EXPECT_EQ(loadError(empty, m_game.engine), "Cannot open file " + empty.toStdString() + ": the file is empty");
}

// Every value is checked against its range before any of it is used; the
// first one out of range is named.
TEST_F(SavedGameTest, ValueOutOfRangeIsRefusedWhole)
{
    std::vector<std::string> wide = exampleWith(4, "12");
    for (std::size_t i = 7; i < wide.size(); ++i)
        wide[i] = "000000000000";
    const BadFile cases[] = {
        {joined(exampleWith(0, "-1")), "Score -1 is out of range (0 to 999999999)"},
        {joined(exampleWith(0, "$FFFFFFFF")), "Score -1 is out of range (0 to 999999999)"},
        // beyond what a game reaches, where the next points would overflow
        {joined(exampleWith(0, "1000000000")), "Score 1000000000 is out of range (0 to 999999999)"},
        {joined(exampleWith(0, "2147483647")), "Score 2147483647 is out of range (0 to 999999999)"},
        {joined(exampleWith(1, "-3")), "Streak -3 is out of range (0 to 999999999)"},
        {joined(exampleWith(1, "2147483647")), "Streak 2147483647 is out of range (0 to 999999999)"},
        {joined(exampleWith(2, "-2")), "Setup scheme -2 is out of range (at least -1)"},
        {joined(exampleWith(3, "11")), "Board height 11 is out of range (3 to 10)"},
        {joined(exampleWith(3, "2")), "Board height 2 is out of range (3 to 10)"},
        {joined(wide), "Board width 12 is out of range (3 to 10)"},
        {joined(exampleWith(4, "0")), "Board width 0 is out of range (3 to 10)"},
        {joined(exampleWith(5, "953")), "Number of colors 9 is out of range (3 to 8)"},
        {joined(exampleWith(5, "253")), "Number of colors 2 is out of range (3 to 8)"},
        {joined(exampleWith(5, "683")), "Balls in a line 8 is out of range (3 to 6)"},
        {joined(exampleWith(5, "623")), "Balls in a line 2 is out of range (3 to 6)"},
        // the line length a board allows: its larger side, and 6 from 8 on
        {joined(exampleWith(5, "673")), "Balls in a line 7 is out of range (3 to 6)"},
        {joined({"0", "0", "-1", "3", "3", "673", "3", "000", "000", "000"}),
         "Balls in a line 7 is out of range (3 to 3)"},
        {joined({"0", "0", "-1", "4", "5", "663", "3", "00000", "00000", "00000", "00000"}),
         "Balls in a line 6 is out of range (3 to 5)"},
        {joined(exampleWith(5, "651")), "Balls put 1 is out of range (2 to 5)"},
        {joined(exampleWith(5, "656")), "Balls put 6 is out of range (2 to 5)"},
        {joined(exampleWith(6, "81")), "Initial balls 81 is out of range (3 to 80)"},
        {joined(exampleWith(6, "2")), "Initial balls 2 is out of range (3 to 80)"},
        {joined(exampleWith(11, "004000170")), "Ball color 7 at column 7, row 4 is out of range (0 to 6)"},
        {joined(exampleWith(7, "904000120")), "Ball color 9 at column 0, row 0 is out of range (0 to 6)"},
    };
    for (const BadFile &bad : cases) {
        startSomeGame();
        const Snapshot before(m_game.engine);
        EXPECT_EQ(loadError(writeBytes(bad.bytes), m_game.engine), bad.message);
        EXPECT_TRUE(Snapshot(m_game.engine) == before) << bad.message;
    }
}

// A load replaces the selection along with the board.
TEST_F(SavedGameTest, LoadEndsTheSelection)
{
    startSomeGame();
    loadSavedGameInto(writeBytes(joined(kExampleLines)), m_game.engine);
    EXPECT_FALSE(m_game.engine.state().Selected);
    EXPECT_EQ(m_game.engine.state().JumpPhase, 1);
    EXPECT_EQ(m_game.hooks.jumpsStopped, 1);
    EXPECT_EQ(m_game.engine.state().Score, 120);
    EXPECT_EQ(m_game.engine.state().Board[2][8], 4);
}

// The highest score and streak a game can reach load, and a game can go on
// from them.
TEST_F(SavedGameTest, CeilingsOfScoreAndStreakLoad)
{
    std::vector<std::string> lines = exampleWith(0, "999999999");
    lines[1] = "999999999";
    loadSavedGameInto(writeBytes(joined(lines)), m_game.engine);
    EXPECT_EQ(m_game.engine.state().Score, GameState::MaxScore);
    EXPECT_EQ(m_game.engine.state().Streak, GameState::MaxStreak);
}

// A line too long to read is quoted by its first few characters only, cut
// between characters, never inside one.
TEST_F(SavedGameTest, OffendingTextIsQuotedShort)
{
    const std::string accents = "a" + [] {
        std::string e;
        for (int i = 0; i < 100; ++i)
            e += "\xC3\xA9"; // é
        return e;
    }();
    const BadFile cases[] = {
        {joined(exampleWith(0, std::string(3500, 'x'))), "'" + std::string(32, 'x') + "...' is not a valid integer value"},
        {joined(exampleWith(2, accents)), "'" + accents.substr(0, 31) + "...' is not a valid integer value"},
        {joined(exampleWith(0, std::string(32, 'y'))), "'" + std::string(32, 'y') + "' is not a valid integer value"},
    };
    for (const BadFile &bad : cases) {
        startSomeGame();
        EXPECT_EQ(loadError(writeBytes(bad.bytes), m_game.engine), bad.message);
    }
}

// The offending text is shown as a player can read it: controls, invisible
// marks that turn text around, bytes that are no UTF-8 and the backslash
// itself are written as escapes, the rest of the text as it is, and the quote
// is cut after the same number of bytes of the file as any other.
TEST_F(SavedGameTest, OffendingTextShowsItsControlsEscaped)
{
    const struct
    {
        std::string line;
        std::string quoted;
    } cases[] = {
        {"1\x01", "1\\x01"},
        {"\t9", "\\x099"},
        {"\x1b[31mred", "\\x1B[31mred"},
        {"a\xff", "a\\xFF"},
        {"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},
        {"\xe2\x80\xae" "321", "\\u202E321"},
        {"\xc2\x85", "\\u0085"},
        {"\xc0\xaf", "\\xC0\\xAF"},          // an overlong "/"
        {"\xed\xa0\x80", "\\xED\\xA0\\x80"}, // a surrogate
        {"\xe2\x82", "\\xE2\\x82"},          // a character cut short
        {"a\\x41", "a\\\\x41"},
        {"\x7f", "\\x7F"},
        {std::string(40, '\x01'), [] {
             std::string q;
             for (int i = 0; i < 32; ++i)
                 q += "\\x01";
             return q + "...";
         }()},
    };
    for (const auto &c : cases) {
        startSomeGame();
        EXPECT_EQ(loadError(writeBytes(joined(exampleWith(0, c.line))), m_game.engine),
                  "'" + c.quoted + "' is not a valid integer value")
            << testing::PrintToString(c.line);
    }
}

// The reader tells what is wrong as a kind with its values, from which the
// program words the message in the player's language.
TEST_F(SavedGameTest, ErrorCarriesWhatIsWrong)
{
    auto detailsOf = [](const std::string &bytes) {
        try {
            SavedGame::parse(bytes);
        } catch (const SavedGameError &e) {
            return e.details();
        }
        return SavedGameError::Details{};
    };
    using Kind = SavedGameError::Kind;
    SavedGameError::Details d = detailsOf(joined(exampleWith(0, "garbage")));
    EXPECT_EQ(d.kind, Kind::NotInteger);
    EXPECT_EQ(d.text, "garbage");
    d = detailsOf(joined({"120", "0", "-1", "9", "9", "653"}));
    EXPECT_EQ(d.kind, Kind::MissingLine);
    EXPECT_EQ(d.value, 6);
    d = detailsOf(joined(exampleWith(4, "12")));
    EXPECT_EQ(d.kind, Kind::OutOfRange);
    EXPECT_EQ(d.field, SavedGameError::Field::BoardWidth);
    EXPECT_EQ(d.value, 12);
    EXPECT_EQ(d.low, 3);
    EXPECT_EQ(d.high, 10);
    d = detailsOf(joined(exampleWith(7, "904000120")));
    EXPECT_EQ(d.kind, Kind::BallColour);
    EXPECT_EQ(d.value, 9);
    EXPECT_EQ(d.column, 0);
    EXPECT_EQ(d.row, 0);
    EXPECT_EQ(d.high, 6);
}

// A file larger than any saved game is refused before it is read; one of
// exactly the largest size still loads.
TEST_F(SavedGameTest, FileLargerThanAnySavedGameIsRefused)
{
    const std::string game = joined(kExampleLines);
    const std::string largest = game + std::string(SavedGame::MaxFileBytes - game.size(), '\n');
    loadSavedGameInto(writeBytes(largest), m_game.engine);
    EXPECT_EQ(m_game.engine.state().Score, 120);

    startSomeGame();
    const Snapshot before(m_game.engine);
    const QString tooLarge = writeBytes(largest + "\n");
    EXPECT_EQ(loadError(tooLarge, m_game.engine),
              "Cannot open file " + tooLarge.toStdString() + ": a saved game is at most 4096 bytes long");
    EXPECT_TRUE(Snapshot(m_game.engine) == before);

    // a huge file, mostly holes on the disk: refused just the same
    QFile huge(file("huge.qvs"));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write(game.data(), static_cast<qint64>(game.size()));
    ASSERT_TRUE(huge.resize(qint64{1} << 30));
    huge.close();
    EXPECT_EQ(loadError(huge.fileName(), m_game.engine),
              "Cannot open file " + huge.fileName().toStdString() + ": a saved game is at most 4096 bytes long");

    try {
        SavedGame::parse(largest + "\n");
        ADD_FAILURE() << "read more than a saved game can be";
    } catch (const SavedGameError &e) {
        EXPECT_STREQ(e.what(), "A saved game is at most 4096 bytes long");
    }
}

// Only a regular file (or a link to one) is loaded: a FIFO, a device or a
// link to one is refused at once instead of waiting for a writer for good,
// and so is a link that leads nowhere or round in a loop.
TEST_F(SavedGameTest, OnlyRegularFilesLoad)
{
    const HangGuard guard;
    const QString fifo = file("fifo.qvs");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString toFifo = file("to-fifo.qvs");
    ASSERT_TRUE(QFile::link(fifo, toFifo));
    const QString toGame = file("to-game.qvs");
    ASSERT_TRUE(QFile::link(writeBytes(joined(kExampleLines)), toGame));
    const QString nowhere = file("nowhere.qvs");
    ASSERT_TRUE(QFile::link(file("missing/target.qvs"), nowhere));
    const QString loop = file("loop.qvs");
    ASSERT_TRUE(QFile::link(loop, loop));

    for (const QString &path : {fifo, toFifo, nowhere, loop, QStringLiteral("/dev/null"), QStringLiteral("/dev/zero")}) {
        startSomeGame();
        const Snapshot before(m_game.engine);
        EXPECT_EQ(loadError(path, m_game.engine), "Cannot open file " + path.toStdString() + ": it is not a regular file");
        EXPECT_TRUE(Snapshot(m_game.engine) == before);
    }
    const QString folder = file("folder.qvs");
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_EQ(loadError(folder, m_game.engine), "Cannot open file " + folder.toStdString());

    loadSavedGameInto(toGame, m_game.engine);
    EXPECT_EQ(m_game.engine.state().Score, 120);
}

// A save never replaces a FIFO (or, the same way, a device or socket), not
// even through a link; through a link to a regular file it replaces that
// file and leaves the link as it was.
TEST_F(SavedGameTest, SaveWritesOnlyIntoRegularFiles)
{
    const HangGuard guard;
    const QString fifo = file("fifo.qvs");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString toFifo = file("to-fifo.qvs");
    ASSERT_TRUE(QFile::link(fifo, toFifo));
    const QString nowhere = file("nowhere.qvs");
    ASSERT_TRUE(QFile::link(file("missing/target.qvs"), nowhere));

    for (const QString &path : {fifo, toFifo, nowhere}) {
        try {
            saveSavedGame(path, SavedGame());
            ADD_FAILURE() << "saved over " << path.toStdString();
        } catch (const SavedGameError &e) {
            EXPECT_EQ(std::string(e.what()), "Cannot create file " + path.toStdString() + ": it is not a regular file");
        }
    }
    EXPECT_EQ(fileKind(fifo), FileKind::Special);
    EXPECT_EQ(QFileInfo(toFifo).symLinkTarget(), fifo);
    EXPECT_TRUE(QFileInfo(nowhere).isSymLink());
    EXPECT_FALSE(QFile::exists(file("missing")));

    const QString target = writeBytes("old", "target.qvs");
    const QString link = file("link.qvs");
    ASSERT_TRUE(QFile::link(target, link));
    SavedGame game;
    game.Score = 77;
    saveSavedGame(link, game);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readBytes(target), game.format());
}

TEST_F(SavedGameTest, FilesThatCannotBeOpenedOrCreated)
{
    const QString missing = file("missing.qvs");
    startSomeGame();
    EXPECT_EQ(loadError(missing, m_game.engine), "Cannot open file " + missing.toStdString());

    const QString noFolder = file("no/such/folder.qvs");
    try {
        saveSavedGame(noFolder, SavedGame());
        ADD_FAILURE() << "saved into a missing folder";
    } catch (const SavedGameError &e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file " + noFolder.toStdString() + ": No such file or directory");
    }
}

// A save that cannot be completed leaves the file it was to replace whole.
TEST_F(SavedGameTest, FailedSaveKeepsTheOldFile)
{
    const std::string old = joined(kExampleLines);
    const QString path = writeBytes(old);
    SavedGame big;
    big.BWidth = big.BHeight = 10;

    struct rlimit limit {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    struct rlimit tight = limit;
    tight.rlim_cur = 16;
    auto *oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
    std::string error;
    try {
        saveSavedGame(path, big);
    } catch (const SavedGameError &e) {
        error = e.what();
    }
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, oldHandler);

    // the system's reason, as the store's errors give it
    EXPECT_EQ(error, "Cannot create file " + path.toStdString() + ": File too large");
    EXPECT_EQ(readBytes(path), old);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("game.qvs")});
}

} // namespace

// A file (or folder) whose name holds bytes that are not UTF-8 shows them
// as U+FFFD; that name still opens and saves the file it was read from,
// and no new file is made beside it. A name that could stand for two
// files opens neither.
TEST_F(SavedGameTest, NamesThatAreNotUtf8OpenAndSave)
{
    const QByteArray folder = QFile::encodeName(m_dir.path()) + "/games\xff";
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    const QByteArray raw = folder + "/bad\xfe" "name.qvs";
    const QString shown = QFile::decodeName(raw);
    ASSERT_TRUE(shown.contains(QChar::ReplacementCharacter));

    startSomeGame();
    const std::string written = SavedGame::fromEngine(m_game.engine).format();
    ASSERT_EQ(::rename(QFile::encodeName(writeBytes(written, "plain.qvs")).constData(), raw.constData()), 0);
    ASSERT_EQ(fileSystemName(shown), raw);

    TestGame other;
    EXPECT_EQ(loadError(shown, other.engine), "(loaded)");
    EXPECT_EQ(other.engine.state().Score, 33);
    testState(other.engine).Score = 34;
    saveSavedGame(shown, SavedGame::fromEngine(other.engine));
    int entries = 0;
    if (DIR *dir = ::opendir(folder.constData())) {
        while (const dirent *entry = ::readdir(dir))
            entries += entry->d_name[0] != '.' ? 1 : 0;
        ::closedir(dir);
    }
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(loadError(shown, m_game.engine), "(loaded)");
    EXPECT_EQ(m_game.engine.state().Score, 34);

    // a second name that reads the same: which one is meant cannot be told
    const QByteArray twin = folder + "/bad\xfd" "name.qvs";
    ASSERT_EQ(::link(raw.constData(), twin.constData()), 0);
    EXPECT_EQ(loadError(shown, m_game.engine), "Cannot open file " + shown.toStdString());
}

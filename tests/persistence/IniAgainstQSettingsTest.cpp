// SPDX-License-Identifier: GPL-3.0-or-later
// Another program's settings file, read and written by QSettings (INI
// format), and the same file read and written here: both see the same keys
// and values, whether the file was written by hand, by QSettings or by this
// store, and a file written here twice is the same both times. Random files
// and random values, QUORVEL_FUZZ_CASES of each (a few hundred unless set;
// the sanitizer build runs more), beside the cases that once told the two
// apart.
#include "IniDocument.h"

#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <ostream>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// A key's value: its text, or nothing for a value that is no text. A key
// that QSettings lists but cannot give back (empty, or with a "/" too
// many) is there with its value unread.
struct Value
{
    bool readable = true;
    std::optional<QString> text;
    bool operator==(const Value &other) const
    {
        return readable == other.readable && (!readable || text == other.text);
    }
};
using Keys = std::map<QString, Value>;

void PrintTo(const Value &value, std::ostream *out)
{
    *out << (!value.readable ? "(unread)" : value.text ? '"' + value.text->toStdString() + '"' : "(no text)");
}

bool readableKey(const QString &key)
{
    return !key.isEmpty() && !key.startsWith(QLatin1Char('/')) && !key.endsWith(QLatin1Char('/'))
        && !key.contains(QStringLiteral("//"));
}

std::string describe(const Keys &keys)
{
    std::string out;
    for (const auto &[key, value] : keys) {
        out += "  " + key.toStdString() + " = ";
        out += !value.readable ? "(unread)" : value.text ? '"' + value.text->toStdString() + '"' : "(no text)";
        out += '\n';
    }
    return out;
}

std::string printable(const QByteArray &bytes)
{
    std::string out;
    for (const char ch : bytes) {
        if (ch == '\n')
            out += "\\n";
        else if (ch == '\r')
            out += "\\r";
        else if (ch == '\\')
            out += "\\\\";
        else
            out += ch;
    }
    return out;
}

class IniAgainstQSettingsTest : public ::testing::Test
{
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("other.ini")); }

    QByteArray fileBytes() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // What QSettings reads from the bytes, in a file of a new name: QSettings
    // keeps what it read of a file, and takes a file of the same size and
    // time (to the millisecond) for the same file.
    Keys theirs(const QByteArray &bytes) const
    {
        const QString fresh = m_dir.filePath(QStringLiteral("read%1.ini").arg(++m_reads));
        {
            QFile file(fresh);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        }
        Keys keys;
        QSettings settings(fresh, QSettings::IniFormat);
        for (const QString &key : settings.allKeys()) {
            Value value;
            value.readable = readableKey(key);
            if (value.readable) {
                const QVariant v = settings.value(key);
                if (v.metaType().id() == QMetaType::QString)
                    value.text = v.toString();
            }
            keys[key] = value;
        }
        return keys;
    }

    static Keys mine(const IniDocument &document)
    {
        Keys keys;
        document.forEachValue([&](const QString &key, const QByteArray &stored) {
            Value value;
            value.readable = readableKey(key);
            if (value.readable)
                value.text = IniDocument::textOf(stored);
            keys[key] = value;
        });
        return keys;
    }

    // Every value written anew, each section in its place.
    static QByteArray writtenAnew(const QByteArray &bytes)
    {
        IniDocument document = IniDocument::parse(bytes);
        std::vector<std::pair<QString, QByteArray>> values;
        document.forEachValue([&](const QString &key, const QByteArray &stored) { values.emplace_back(key, stored); });
        for (const auto &[key, stored] : values)
            document.setValue(QString(), key, stored);
        return document.serialize();
    }

    // The checks every file goes through.
    void crossCheck(const QByteArray &text)
    {
        SCOPED_TRACE("file: " + printable(text));
        const Keys expected = theirs(text);
        const IniDocument document = IniDocument::parse(text);
        const Keys read = mine(document);
        ASSERT_EQ(read, expected) << "read here:\n" << describe(read) << "read by QSettings:\n" << describe(expected);
        // each value is found where the store looks for it: by its group and name
        for (const auto &[key, value] : expected) {
            if (!value.readable)
                continue;
            const qsizetype slash = key.lastIndexOf(QLatin1Char('/'));
            const QByteArray *stored = document.value(slash < 0 ? QString() : key.left(slash), key.mid(slash + 1));
            ASSERT_NE(stored, nullptr) << key.toStdString();
            ASSERT_EQ(IniDocument::textOf(*stored), value.text) << key.toStdString();
        }
        // nothing changed, nothing written differently
        ASSERT_EQ(document.serialize(), text);

        // one value changed: QSettings sees that and the rest as they were
        IniDocument changed = IniDocument::parse(text);
        const QString group = expected.empty() ? QStringLiteral("New") : expected.begin()->first.section(QLatin1Char('/'), 0, 0);
        const QString key = expected.empty() || !expected.begin()->first.contains(QLatin1Char('/'))
            ? QStringLiteral("Changed")
            : group + QStringLiteral("/Changed");
        changed.setValue(QString(), key, IniDocument::storedText(QStringLiteral("by the store")));
        Keys withChange = expected;
        withChange[key] = Value{true, QStringLiteral("by the store")};
        const QByteArray afterChange = changed.serialize();
        {
            SCOPED_TRACE("changed: " + printable(afterChange));
            const Keys seen = theirs(afterChange);
            ASSERT_EQ(seen, withChange) << "QSettings read:\n" << describe(seen) << "expected:\n" << describe(withChange);
            ASSERT_EQ(mine(IniDocument::parse(afterChange)), withChange);
        }

        // every section written anew, twice: the same keys, the same text
        const QByteArray once = writtenAnew(text);
        SCOPED_TRACE("written anew: " + printable(once));
        const Keys seen = theirs(once);
        ASSERT_EQ(seen, expected) << "QSettings read:\n" << describe(seen);
        ASSERT_EQ(mine(IniDocument::parse(once)), expected);
        ASSERT_EQ(writtenAnew(once), once);
    }

    QTemporaryDir m_dir;
    mutable int m_reads = 0;
};

// QUORVEL_FUZZ_SEED gives other cases than the suite's own.
unsigned fuzzSeed(unsigned own)
{
    const char *seed = std::getenv("QUORVEL_FUZZ_SEED");
    return seed ? own + static_cast<unsigned>(std::atoi(seed)) : own;
}

int fuzzCases()
{
    const char *cases = std::getenv("QUORVEL_FUZZ_CASES");
    return cases ? std::max(1, std::atoi(cases)) : 300;
}

// The files that once read differently here than in QSettings.
TEST_F(IniAgainstQSettingsTest, FilesThatOnceReadDifferently)
{
    const char *const files[] = {
        // raw UTF-8 names
        "\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87=v\n[\xC3\x9Cn\xC3\xAF" "code]\nk=1\n",
        // a key indented after a comment line
        "; a comment\n  Sound=0\n[Setup0]\n; another\n\tName=x\n",
        // a quote left open at the end of the file, with and without a line end
        "[General]\nTop=1\n[Other]\na=\"abc\n",
        "a=\"abc",
        "[Other]\nb=x\\",
        // the empty name of a subgroup, and of a section
        "[a\\b]\n=v\n",
        "[a]\n=v\n[a]\nb=1\n",
        // a quoted value over a line end, a grouped key under [General]
        "q=\"one\ntwo\"\n[General]\nB\\x=1\nTop=2\n",
        // a byte order mark before a header and before a key
        "\xEF\xBB\xBF[Setup0]\nName=x\n",
        "\xEF\xBB\xBFTop=1\n",
        "\xEF\xBB\xBF  [c]\nk=1\n",
        "\xEF\xBB\xBF  Sound=1\nx=1\n\xEF\xBB\xBF  k=1\n\xEF\xBB\xBF[d]\n",
        // headers that never close, or close twice
        "[General]\nSize=100\n[a\n[a\nk=1\n[b]]\nj=2\n",
        // a section given twice, values overriding one another
        "x=1\n[a]\ny=2\n[General]\nz=3\n[a]\ny=4\n",
    };
    for (const char *text : files)
        crossCheck(QByteArray(text));
}

// Random files of the lines other programs and people write.
TEST_F(IniAgainstQSettingsTest, RandomFilesReadAlike)
{
    const std::vector<QByteArray> headers = {
        "[General]", "[general]", "[Setup0]", "[a]", "[a\\b]", "[%41]", "[\xC3\x9C" "ber]", "[a", "[b]]", "  [c]  ",
        "[a/b]", "[HS99356]", "[x ; y]", "[%U043A]",
    };
    const std::vector<QByteArray> keys = {
        "k", "Top", "\xD0\xBA", "  Sound", "a\\b", "%20x", "B\\x", "", "Setup0\\Name", "n m", "k%3Dv", "t\t",
    };
    const std::vector<QByteArray> values = {
        "v", "\"quoted\"", "\"open", "\"a\nb\"", "x\\", "1,2", "@ByteArray(x)", "@@x", "a;b", "\\x41", " padded ",
        "\xC3\xBC", "@Rect(1 2 3 4)", "", "\"a\" , \"b\"", "\\\"", "\"x\"y", "@Invalid()", "\\0",
    };
    const std::vector<QByteArray> ends = {"\n", "\r\n", "\r", "\n\n"};
    std::mt19937 random(fuzzSeed(20270101));
    auto pick = [&](const std::vector<QByteArray> &from) {
        return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    };
    const int cases = fuzzCases();
    for (int n = 0; n < cases; ++n) {
        QByteArray text = random() % 8 == 0 ? QByteArray("\xEF\xBB\xBF") : QByteArray();
        const int lines = static_cast<int>(random() % 12);
        for (int k = 0; k < lines; ++k) {
            switch (random() % 8) {
            case 0:
            case 1:
                text += pick(headers);
                break;
            case 2:
                text += random() % 2 ? "; comment" : "  ; indented";
                break;
            case 3:
                text += "no equals";
                break;
            default:
                text += pick(keys) + (random() % 3 ? "=" : " = ") + pick(values);
            }
            if (k + 1 < lines || random() % 2)
                text += pick(ends);
        }
        crossCheck(text);
        if (HasFatalFailure())
            return;
    }
}

// Values that QSettings wrote, under names of every kind, read here as
// QSettings reads them.
TEST_F(IniAgainstQSettingsTest, RandomValuesWrittenByQSettingsReadAlike)
{
    const QStringList names = {
        QStringLiteral("k"), QStringLiteral("Top"), QString::fromUtf8("ключ"), QStringLiteral(" Sound"),
        QStringLiteral("a/b"), QStringLiteral("n m"), QStringLiteral("General/x"), QStringLiteral("general/y"),
        QString::fromUtf8("Über/ß"), QStringLiteral("Setup1/Name"), QStringLiteral("x=y"), QStringLiteral("a;b"),
    };
    const QStringList pieces = {
        QStringLiteral("v"), QStringLiteral("\""), QStringLiteral("\\"), QStringLiteral(","), QStringLiteral(";"),
        QStringLiteral("="), QStringLiteral(" "), QStringLiteral("@"), QStringLiteral("\n"), QStringLiteral("\t"),
        QString(QChar(0)), QStringLiteral("1f"), QString::fromUtf8("é東🎲"), QStringLiteral("\x01"),
    };
    std::mt19937 random(fuzzSeed(20270102));
    const int cases = fuzzCases();
    for (int n = 0; n < cases; ++n) {
        {
            QFile::remove(path());
            QSettings settings(path(), QSettings::IniFormat);
            const int count = 1 + static_cast<int>(random() % 6);
            for (int k = 0; k < count; ++k) {
                QString text;
                const int length = static_cast<int>(random() % 6);
                for (int p = 0; p < length; ++p)
                    text += pieces[static_cast<qsizetype>(random() % static_cast<unsigned>(pieces.size()))];
                const QString name = names[static_cast<qsizetype>(random() % static_cast<unsigned>(names.size()))];
                switch (random() % 6) {
                case 0:
                    settings.setValue(name, QStringList{text, QStringLiteral("b")});
                    break;
                case 1:
                    settings.setValue(name, text.toUtf8());
                    break;
                default:
                    settings.setValue(name, text);
                }
            }
            settings.sync();
        }
        crossCheck(fileBytes());
        if (HasFatalFailure())
            return;
    }
}

} // namespace

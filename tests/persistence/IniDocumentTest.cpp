// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file is written by the program and read by QSettings (older
// versions of the program, other tools) and the other way round: both must
// read every value as the other wrote it.
#include "IniDocument.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString kTexts[] = {
    QString(),
    QStringLiteral("plain"),
    QStringLiteral(" leading and trailing blanks "),
    QStringLiteral("a;b,c=d"),
    QStringLiteral("quote \" and backslash \\ inside"),
    QStringLiteral("\"quoted\""),
    QStringLiteral("line\nbreak\ttab\rreturn"),
    QStringLiteral("@starts with an at"),
    QStringLiteral("@@two"),
    QStringLiteral("@ByteArray(looks like bytes)"),
    QStringLiteral("@Rect(1 2 3 4)"),
    QString::fromUtf8("Jürgen Größe – 東京 🎲"),
    QString(QChar(0)) + QStringLiteral("1f after a NUL"),
    QStringLiteral("\x01") + QStringLiteral("abc"),
    QStringLiteral("/home/player/My Music/Clouds.mid"),
    QStringLiteral("-2147483648"),
    QStringLiteral("x\\"),
};

class IniDocumentTest : public ::testing::Test
{
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("s.ini")); }
    QByteArray fileBytes() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeBytes(const QByteArray &bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    QTemporaryDir m_dir;
};

// Texts stored here read back the same through QSettings, and texts that
// QSettings stored read back the same here.
TEST_F(IniDocumentTest, TextsCrossBetweenThisStoreAndQSettings)
{
    IniDocument mine;
    int n = 0;
    for (const QString &text : kTexts) {
        mine.setValue(QString(), QStringLiteral("Top %1").arg(n), IniDocument::storedText(text));
        mine.setValue(QStringLiteral("Setup%1").arg(n), QStringLiteral("Name"), IniDocument::storedText(text));
        ++n;
    }
    writeBytes(mine.serialize());
    {
        QSettings theirs(path(), QSettings::IniFormat);
        ASSERT_EQ(theirs.status(), QSettings::NoError);
        n = 0;
        for (const QString &text : kTexts) {
            SCOPED_TRACE(text.toStdString());
            const QVariant top = theirs.value(QStringLiteral("Top %1").arg(n));
            EXPECT_EQ(top.metaType().id(), QMetaType::QString);
            EXPECT_EQ(top.toString(), text);
            EXPECT_EQ(theirs.value(QStringLiteral("Setup%1/Name").arg(n)).toString(), text);
            ++n;
        }
    }

    const QString other = m_dir.filePath(QStringLiteral("q.ini"));
    {
        QSettings theirs(other, QSettings::IniFormat);
        n = 0;
        for (const QString &text : kTexts) {
            theirs.setValue(QStringLiteral("Top %1").arg(n), text);
            theirs.setValue(QStringLiteral("Setup%1/Name").arg(n), text);
            ++n;
        }
        theirs.sync();
        ASSERT_EQ(theirs.status(), QSettings::NoError);
    }
    QFile file(other);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const IniDocument read = IniDocument::parse(file.readAll());
    n = 0;
    for (const QString &text : kTexts) {
        SCOPED_TRACE(text.toStdString());
        const QByteArray *top = read.value(QString(), QStringLiteral("Top %1").arg(n));
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(IniDocument::textOf(*top), std::optional<QString>(text));
        const QByteArray *name = read.value(QStringLiteral("Setup%1").arg(n), QStringLiteral("Name"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(IniDocument::textOf(*name), std::optional<QString>(text));
        ++n;
    }
}

// Values that QSettings holds as anything but text are no text here, and a
// file rewritten here gives QSettings the very same values back.
TEST_F(IniDocumentTest, ValuesThatAreNoTextSurviveARewrite)
{
    {
        QSettings theirs(path(), QSettings::IniFormat);
        theirs.setValue(QStringLiteral("List"), QStringList{QStringLiteral("a"), QStringLiteral("b, c")});
        theirs.setValue(QStringLiteral("Bytes"), QByteArray("\x01\x02 bytes"));
        theirs.setValue(QStringLiteral("Number"), QVariant::fromValue(QList<int>{1, 2}));
        theirs.setValue(QStringLiteral("Deep/Er/Down"), QStringLiteral("text"));
        theirs.setValue(QStringLiteral("general/Name"), QStringLiteral("a group called general"));
        theirs.setValue(QString::fromUtf8("Schlüssel mit Leerzeichen"), QStringLiteral("value"));
        theirs.sync();
    }
    IniDocument document = IniDocument::parse(fileBytes());
    for (const char *name : {"List", "Bytes", "Number"}) {
        const QByteArray *stored = document.value(QString(), QString::fromLatin1(name));
        ASSERT_NE(stored, nullptr) << name;
        EXPECT_FALSE(IniDocument::textOf(*stored).has_value()) << name;
    }
    EXPECT_TRUE(document.groupExists(QStringLiteral("Deep/Er")));
    EXPECT_FALSE(document.groupExists(QStringLiteral("Deep/Er/Down")));
    ASSERT_NE(document.value(QStringLiteral("Deep/Er"), QStringLiteral("Down")), nullptr);
    EXPECT_EQ(IniDocument::textOf(*document.value(QStringLiteral("Deep/Er"), QStringLiteral("Down"))),
              std::optional<QString>(QStringLiteral("text")));
    // QSettings itself reads a group "general" back as "General"
    ASSERT_NE(document.value(QStringLiteral("General"), QStringLiteral("Name")), nullptr);
    EXPECT_EQ(IniDocument::textOf(*document.value(QStringLiteral("General"), QStringLiteral("Name"))),
              std::optional<QString>(QStringLiteral("a group called general")));

    document.setValue(QString(), QStringLiteral("Added"), IniDocument::storedText(QStringLiteral("new")));
    writeBytes(document.serialize());
    QSettings theirs(m_dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    EXPECT_EQ(theirs.value(QStringLiteral("List")).toStringList(), (QStringList{QStringLiteral("a"), QStringLiteral("b, c")}));
    EXPECT_EQ(theirs.value(QStringLiteral("Bytes")).toByteArray(), QByteArray("\x01\x02 bytes"));
    EXPECT_EQ(theirs.value(QStringLiteral("Number")).value<QList<int>>(), (QList<int>{1, 2}));
    EXPECT_EQ(theirs.value(QStringLiteral("Deep/Er/Down")).toString(), QStringLiteral("text"));
    EXPECT_EQ(theirs.value(QStringLiteral("General/Name")).toString(), QStringLiteral("a group called general"));
    EXPECT_EQ(theirs.value(QString::fromUtf8("Schlüssel mit Leerzeichen")).toString(), QStringLiteral("value"));
    EXPECT_EQ(theirs.value(QStringLiteral("Added")).toString(), QStringLiteral("new"));
}

// Files written by hand or by other tools: comments, blank lines, a byte
// order mark, blanks around names and values, a value given twice, lines
// without "=", and CR LF line ends are read as QSettings reads them.
TEST_F(IniDocumentTest, HandWrittenFilesReadAsQSettingsReadsThem)
{
    const QByteArray text = "\xEF\xBB\xBF; a comment\r\n"
                            "[General]\r\n"
                            "  Anim%20Speed  =  30  \r\n"
                            "\r\n"
                            "Top=1 ; trailing comment\r\n"
                            "Top=2\r\n"
                            "no equals sign here\r\n"
                            "Quoted=\"  kept  \"\r\n"
                            "Continued=one\\\r\ntwo\r\n"
                            "Escapes=\\x41\\102\\q\r\n"
                            "[Setup0]\n"
                            "Name=Big board\n"
                            "[Setup0\\Inner]\n"
                            "Deep=1\n";
    writeBytes(text);
    const IniDocument mine = IniDocument::parse(text);
    QSettings theirs(path(), QSettings::IniFormat);
    for (const QString &key : theirs.allKeys()) {
        SCOPED_TRACE(key.toStdString());
        const qsizetype slash = key.lastIndexOf(QLatin1Char('/'));
        const QByteArray *stored = mine.value(slash < 0 ? QString() : key.left(slash), key.mid(slash + 1));
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(IniDocument::textOf(*stored), std::optional<QString>(theirs.value(key).toString()));
    }
    EXPECT_EQ(theirs.allKeys().size(), 7);
    EXPECT_EQ(theirs.value(QStringLiteral("Top")).toString(), QStringLiteral("2"));
    EXPECT_TRUE(mine.groupExists(QStringLiteral("Setup0/Inner")));
}

// Sections keep their order through a rewrite, [General] first; a moved
// section takes its new name in the old one's place, and what is removed is
// gone from the file.
TEST_F(IniDocumentTest, SectionsMoveAndGoAsWhole)
{
    IniDocument document = IniDocument::parse("[Setup0]\nName=A\n[General]\nTop=1\n[Setup1]\nName=B\nInner\\X=1\n"
                                              "[Setup2]\nName=C\n");
    document.removeGroup(QStringLiteral("Setup0"));
    document.moveGroup(QStringLiteral("Setup1"), QStringLiteral("Setup0"));
    document.moveGroup(QStringLiteral("Setup2"), QStringLiteral("Setup1"));
    EXPECT_EQ(document.serialize(), QByteArray("[General]\nTop=1\n\n[Setup0]\nName=B\nInner\\X=1\n\n[Setup1]\nName=C\n"));
    EXPECT_TRUE(document.removeGroup(QStringLiteral("Setup0/Inner")));
    EXPECT_FALSE(document.removeGroup(QStringLiteral("Setup0/Inner")));
    document.moveGroup(QStringLiteral("Setup1"), QStringLiteral("Setup0/Inner"));
    EXPECT_EQ(document.serialize(), QByteArray("[General]\nTop=1\n\n[Setup0]\nName=B\nInner\\Name=C\n"));
}

// Sections moved to names not yet in the file, while the table of sections
// grows with every new name, and sections that lines under [General] fed:
// each keeps its values, and the sections left alone keep their bytes.
TEST_F(IniDocumentTest, SectionsMovedWhileTheTableGrowsKeepTheirValues)
{
    QByteArray text = "[General]\nFed\\x=1\nTop=2\n";
    for (int n = 0; n < 300; ++n)
        text += "[S" + QByteArray::number(n) + "]\nName=s" + QByteArray::number(n) + "\n";
    text += "[Kept]\n; theirs\nk = v\n";
    IniDocument document = IniDocument::parse(text);
    for (int n = 0; n < 300; ++n)
        document.moveGroup(QStringLiteral("S%1").arg(n), QStringLiteral("T%1").arg(n));
    document.moveGroup(QStringLiteral("Fed"), QStringLiteral("Moved"));
    const IniDocument read = IniDocument::parse(document.serialize());
    for (const IniDocument *d : {static_cast<const IniDocument *>(&document), &read}) {
        for (int n = 0; n < 300; ++n) {
            EXPECT_EQ(d->value(QStringLiteral("S%1").arg(n), QStringLiteral("Name")), nullptr);
            const QByteArray *name = d->value(QStringLiteral("T%1").arg(n), QStringLiteral("Name"));
            ASSERT_NE(name, nullptr) << n;
            EXPECT_EQ(*name, "s" + QByteArray::number(n));
        }
        ASSERT_NE(d->value(QStringLiteral("Moved"), QStringLiteral("x")), nullptr);
        EXPECT_EQ(d->value(QStringLiteral("Fed"), QStringLiteral("x")), nullptr);
        ASSERT_NE(d->value(QString(), QStringLiteral("Top")), nullptr);
    }
    EXPECT_TRUE(document.serialize().contains("[Kept]\n; theirs\nk = v\n"));
}

// A file of many sections and of one huge section is read in one pass;
// a value given again later replaces the earlier one at any size.
TEST_F(IniDocumentTest, LargeSectionsKeepOneValuePerName)
{
    QByteArray text = "[Big]\n";
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 5000; ++i)
            text += "V" + QByteArray::number(i) + "=" + QByteArray::number(i + round * 100000) + "\n";
    IniDocument document = IniDocument::parse(text);
    EXPECT_EQ(*document.value(QStringLiteral("Big"), QStringLiteral("V4999")), QByteArray("104999"));
    // dropping values keeps the names of the others found
    EXPECT_EQ(document.removeValuesIf([](const QByteArray &stored) { return stored.toInt() % 2 == 0; }), 2500);
    EXPECT_EQ(document.value(QStringLiteral("Big"), QStringLiteral("V4998")), nullptr);
    EXPECT_EQ(*document.value(QStringLiteral("Big"), QStringLiteral("V4999")), QByteArray("104999"));
    EXPECT_EQ(document.removeValuesIf([](const QByteArray &) { return true; }), 2500);
    EXPECT_TRUE(document.isEmpty());
    EXPECT_FALSE(document.groupExists(QStringLiteral("Big")));
}

} // namespace

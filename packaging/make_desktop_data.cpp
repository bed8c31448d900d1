// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the desktop entry, the AppStream metainfo or the saved-game file
// type from its English template with the translations of its texts in every
// language given, taken from desktop_<language>.qm (built by lrelease from
// translations/desktop_<language>.ts): the same Qt workflow as the program's
// own texts.
//
// usage: quorvel_make_desktop_data desktop|xml <template> <output> <qm folder> <language>...
//
// desktop: after every GenericName, Comment and Keywords line comes one
//          Key[<language>]= line for each language that translates it.
// xml:     after every element summary, p, li, keyword, caption and comment
//          that has no xml:lang comes one copy with xml:lang="<language>"
//          for each language that translates its text (white space
//          simplified); everything else is copied as it is. AppStream writes
//          a language as BCP 47 does ("pt-BR"), the MIME database as gettext
//          and Qt do ("pt_BR").
// A text to translate that DesktopTexts.cpp does not list is an error, since
// lupdate would never offer it to a translator.
#include "DesktopTexts.h"

#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTranslator>
#include <QXmlStreamReader>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

struct Language
{
    QString code;
    std::unique_ptr<QTranslator> translator;
};

class Texts
{
public:
    Texts(const QString &qmFolder, const QStringList &codes)
    {
        for (std::size_t i = 0; i < DesktopTextCount; ++i)
            m_known.insert(QString::fromUtf8(DesktopTexts[i]));
        for (const QString &code : codes) {
            Language language{code, std::make_unique<QTranslator>()};
            if (!language.translator->load(QStringLiteral("desktop_") + code, qmFolder))
                throw std::runtime_error(qPrintable(QStringLiteral("no desktop_%1.qm in %2").arg(code, qmFolder)));
            m_languages.push_back(std::move(language));
        }
    }

    const std::vector<Language> &languages() const { return m_languages; }

    // The translation of text into language, empty where it has none.
    QString translate(const Language &language, const QString &text) const
    {
        if (!m_known.contains(text))
            throw std::runtime_error(
                qPrintable(QStringLiteral("\"%1\" is not listed in packaging/DesktopTexts.cpp").arg(text)));
        const QByteArray source = text.toUtf8();
        const QString translation =
            language.translator->translate(DesktopTextContext, source.constData()).simplified();
        return translation == text ? QString() : translation;
    }

private:
    QSet<QString> m_known;
    std::vector<Language> m_languages;
};

QString desktopEntry(const QString &entry, const Texts &texts)
{
    static const QStringList keys = {QStringLiteral("GenericName"), QStringLiteral("Comment"),
                                     QStringLiteral("Keywords")};
    QStringList out;
    const QStringList lines = entry.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        out << line;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0 || !keys.contains(line.left(equals)))
            continue;
        const QString key = line.left(equals);
        const QString value = line.mid(equals + 1);
        for (const Language &language : texts.languages()) {
            QString translation = texts.translate(language, value);
            if (translation.isEmpty())
                continue;
            if (key == QLatin1String("Keywords") && !translation.endsWith(QLatin1Char(';')))
                translation += QLatin1Char(';');
            out << QStringLiteral("%1[%2]=%3").arg(key, language.code, translation);
        }
    }
    return out.join(QLatin1Char('\n'));
}

QString xmlFile(const QString &xml, const Texts &texts)
{
    static const QSet<QString> translated = {QStringLiteral("summary"), QStringLiteral("p"),
                                             QStringLiteral("li"),      QStringLiteral("keyword"),
                                             QStringLiteral("caption"), QStringLiteral("comment")};
    QString out;
    qsizetype copied = 0;
    QXmlStreamReader reader(xml);
    qsizetype before = 0; // where the current token begins
    bool appStream = false;
    bool atRoot = true;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && atRoot) {
            appStream = reader.name() == QLatin1String("component");
            atRoot = false;
        }
        if (reader.isStartElement() && translated.contains(reader.name().toString())
            && !reader.attributes().hasAttribute(QStringLiteral("http://www.w3.org/XML/1998/namespace"),
                                                 QStringLiteral("lang"))) {
            const QString tag = reader.name().toString();
            // the translations line up with the element, each on a line of
            // its own
            const qsizetype lineStart = before > 0 ? xml.lastIndexOf(QLatin1Char('\n'), before - 1) + 1 : 0;
            qsizetype indentEnd = lineStart;
            while (indentEnd < xml.size()
                   && (xml[indentEnd] == QLatin1Char(' ') || xml[indentEnd] == QLatin1Char('\t')))
                ++indentEnd;
            const QString indent = xml.mid(lineStart, indentEnd - lineStart);
            const QString text = reader.readElementText().simplified();
            if (reader.hasError())
                break;
            const qsizetype end = qsizetype(reader.characterOffset());
            out += xml.mid(copied, end - copied);
            copied = end;
            for (const Language &language : texts.languages()) {
                const QString translation = texts.translate(language, text);
                QString code = language.code;
                if (appStream)
                    code.replace(QLatin1Char('_'), QLatin1Char('-'));
                if (!translation.isEmpty())
                    out += QStringLiteral("\n%1<%2 xml:lang=\"%3\">%4</%2>")
                               .arg(indent, tag, code, translation.toHtmlEscaped());
            }
        }
        before = qsizetype(reader.characterOffset());
    }
    if (reader.hasError())
        throw std::runtime_error(qPrintable(QStringLiteral("not well-formed XML: %1 at line %2")
                                                .arg(reader.errorString())
                                                .arg(reader.lineNumber())));
    out += xml.mid(copied);
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s desktop|xml <template> <output> <qm folder> <language>...\n", argv[0]);
        return 2;
    }
    const QString kind = QString::fromLocal8Bit(argv[1]);
    const QString input = QString::fromLocal8Bit(argv[2]);
    const QString output = QString::fromLocal8Bit(argv[3]);
    QStringList languages;
    for (int i = 5; i < argc; ++i)
        languages << QString::fromLocal8Bit(argv[i]);
    try {
        if (kind != QLatin1String("desktop") && kind != QLatin1String("xml"))
            throw std::runtime_error("the kind is desktop or xml");
        const Texts texts(QString::fromLocal8Bit(argv[4]), languages);
        QFile in(input);
        if (!in.open(QIODevice::ReadOnly))
            throw std::runtime_error(qPrintable(input + QStringLiteral(": ") + in.errorString()));
        const QString contents = QString::fromUtf8(in.readAll());
        const QString result =
            kind == QLatin1String("desktop") ? desktopEntry(contents, texts) : xmlFile(contents, texts);
        QFile out(output);
        const QByteArray bytes = result.toUtf8();
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size()
            || !out.flush())
            throw std::runtime_error(qPrintable(output + QStringLiteral(": ") + out.errorString()));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s: %s: %s\n", argv[0], argv[2], e.what());
        QFile::remove(output);
        return 1;
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "LongTexts.h"

// Walks each text once, collecting letters into words that are written out doubled, while
// placeholders and other characters pass through unchanged.
QString LongTextTranslator::translate(const char *context, const char *sourceText, const char *, int) const
{
    // A null result makes Qt fall back to the source text.
    const QString from = QString::fromUtf8(context);
    // Qt's own classes (QDialogButtonBox, QGuiApplication's layout direction) keep their texts
    if (from.size() > 1 && from.at(0) == QLatin1Char('Q') && from.at(1).isUpper())
        return QString();
    return lengthened(QString::fromUtf8(sourceText));
}

QString LongTextTranslator::lengthened(const QString &text)
{
    QString out;
    QString word;
    // An empty word adds nothing, so any boundary may call this. The copy drops the '&', so
    // "Sa&ve" becomes "Sa&vesave" with one access key.
    auto endWord = [&] {
        out += word;
        out += QString(word).remove(QLatin1Char('&')).toLower();
        word.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        // Tested before letters, or the n of "%n" would be doubled as a word.
        if (const qsizetype length = placeholderLength(text, i)) {
            endWord();
            out += text.mid(i, length);
            i += length - 1;
            continue;
        }
        if (c.isLetter() || (c == QLatin1Char('&') && next.isLetter())) {
            word += c;
            continue;
        }
        endWord();
        out += c;
    }
    // Writes the word still pending when the text ends in a letter.
    endWord();
    return out;
}

qsizetype placeholderLength(const QString &text, qsizetype at)
{
    if (text.at(at) != QLatin1Char('%'))
        return 0;
    qsizetype end = at + 1;
    while (end < text.size()
           && (text.at(end).isDigit() || text.at(end) == QLatin1Char('n') || text.at(end) == QLatin1Char('L')))
        ++end;
    // A lone '%' spans one character and counts as none; "%L1" gives 3.
    return end - at == 1 ? 0 : end - at;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "LongTexts.h"

QString LongTextTranslator::translate(const char *context, const char *sourceText, const char *, int) const
{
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
    auto endWord = [&] {
        out += word;
        out += QString(word).remove(QLatin1Char('&')).toLower();
        word.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < text.size() ? text.at(i + 1) : QChar();
        if (c == QLatin1Char('%') && (next.isDigit() || next == QLatin1Char('n') || next == QLatin1Char('L'))) {
            endWord();
            out += c;
            while (i + 1 < text.size() && (text.at(i + 1).isDigit() || text.at(i + 1) == QLatin1Char('n')
                                           || text.at(i + 1) == QLatin1Char('L')))
                out += text.at(++i);
            continue;
        }
        if (c.isLetter() || (c == QLatin1Char('&') && next.isLetter())) {
            word += c;
            continue;
        }
        endWord();
        out += c;
    }
    endWord();
    return out;
}

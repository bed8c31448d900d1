// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTranslator>

// A translation of the program's own texts in which every word is written
// twice ("&Width" as "&Widthwidth"), so that each text is about twice as
// long as in English, its words too: a language that needs room. Access
// keys, placeholders ("%1", "%n") and line breaks stay as they are; Qt's
// own texts stay English.
class LongTextTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override;
    bool isEmpty() const override { return false; }

    // The text as this translation writes it.
    static QString lengthened(const QString &text);
};

// The length of the placeholder ("%1", "%n", "%L1") that starts at the given
// place of text; 0 when none does. Translations copy it as it stands.
qsizetype placeholderLength(const QString &text, qsizetype at);

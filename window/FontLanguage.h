// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A Han character is drawn differently in Japanese and in Simplified or
// Traditional Chinese, and one font (Noto Sans CJK) holds every form, each
// as a face of its own. Qt asks fontconfig for the face that falls back for
// such characters with fontconfig's own language, which comes from FC_LANG
// or else from the locale's character type (LC_CTYPE) and need not be the
// language the program speaks (LANGUAGE=ja on an English locale). So the
// program tells fontconfig its language, before the first text is laid
// out: fontconfig reads it once. An FC_LANG that the user set stays.
void askFontsForLanguage(const QString &language);

// The language as fontconfig writes it: "ja", "zh-cn" for Qt's "zh_CN".
QString fontconfigLanguage(const QString &language);

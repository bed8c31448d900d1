# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the help that po4a translated into OUT with its language and its
# writing direction: INPUT is the translated help, TAG the language as HTML
# writes it ("pt-BR"), DIRECTION "ltr" or "rtl".
file(READ ${INPUT} help)
set(html [[<html xmlns="http://www.w3.org/1999/xhtml" lang="en" xml:lang="en">]])
string(FIND "${help}" "${html}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "${INPUT}: no <html> element in the form of the English help")
endif()
set(attributes "lang=\"${TAG}\" xml:lang=\"${TAG}\"")
if(DIRECTION STREQUAL "rtl")
    # (Qt's rich text takes "left" in a right-to-left block as its start,
    # the right, so the style sheet stays as it is)
    string(APPEND attributes " dir=\"rtl\"")
endif()
string(REPLACE "${html}" "<html xmlns=\"http://www.w3.org/1999/xhtml\" ${attributes}>" help "${help}")
file(WRITE ${OUT}.new "${help}")
file(RENAME ${OUT}.new ${OUT})

# SPDX-License-Identifier: GPL-3.0-or-later
# The metainfo's summary, in English and in every translation, is at most 35
# characters long, as software centres show it in a single line; and the
# metainfo names the domain of the program's Qt translations (quorvel_*.qm).
file(READ ${METAINFO} xml)
string(REGEX MATCHALL "<summary( xml:lang=\"[^\"]*\")?>[^<]*</summary>" summaries "${xml}")
list(LENGTH summaries count)
if(count EQUAL 0)
    message(FATAL_ERROR "${METAINFO} has no summary")
endif()
foreach(element ${summaries})
    string(REGEX REPLACE "^<summary[^>]*>([^<]*)</summary>$" "\\1" text "${element}")
    # characters, not bytes: every byte of the UTF-8 text but those that
    # continue a character (0x80 to 0xbf)
    string(HEX "${text}" hex)
    string(REGEX MATCHALL "[0-9a-f][0-9a-f]" bytes "${hex}")
    set(continuing ${bytes})
    list(FILTER continuing INCLUDE REGEX "^[89ab]")
    list(LENGTH bytes byte_count)
    list(LENGTH continuing continuing_count)
    math(EXPR characters "${byte_count} - ${continuing_count}")
    if(characters GREATER 35)
        message(FATAL_ERROR "${METAINFO}: the summary ${element} has ${characters} characters (35 at most)")
    endif()
endforeach()
if(NOT xml MATCHES "<translation type=\"qt\">quorvel</translation>")
    message(FATAL_ERROR "${METAINFO} does not name its Qt translations (<translation type=\"qt\">quorvel</translation>)")
endif()
message(STATUS "${count} summaries of at most 35 characters")

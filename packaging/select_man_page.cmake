# SPDX-License-Identifier: GPL-3.0-or-later
# Puts each language's manual page that po4a translated into
# MAN_DIR/<language>/man6 when its NAME line is translated, and removes the
# page of a language whose NAME line is not (or no longer) translated:
# man falls back to the English page then. ENGLISH is the English page,
# TRANSLATED the folder of po4a's pages, one folder per language; STAMP is
# touched when done.
cmake_minimum_required(VERSION 3.25)
function(name_line page out)
    file(STRINGS ${page} lines)
    set(after_heading FALSE)
    foreach(line IN LISTS lines)
        if(after_heading AND NOT line MATCHES "^\\.\\\\\"")
            set(${out} "${line}" PARENT_SCOPE)
            return()
        endif()
        if(line MATCHES "^\\.SH")
            set(after_heading TRUE)
        endif()
    endforeach()
    set(${out} "" PARENT_SCOPE)
endfunction()

name_line(${ENGLISH} english)
# the page of a language taken off the list goes
file(GLOB folders LIST_DIRECTORIES true ${MAN_DIR}/*)
foreach(folder ${folders})
    get_filename_component(language ${folder} NAME)
    if(NOT language IN_LIST LANGUAGES)
        file(REMOVE_RECURSE ${folder})
    endif()
endforeach()
foreach(language ${LANGUAGES})
    set(page ${TRANSLATED}/${language}/quorvel.6)
    set(installed ${MAN_DIR}/${language}/man6/quorvel.6)
    set(translated "")
    if(EXISTS ${page})
        name_line(${page} translated)
    endif()
    if(translated STREQUAL "" OR translated STREQUAL english)
        file(REMOVE ${installed})
    else()
        file(MAKE_DIRECTORY ${MAN_DIR}/${language}/man6)
        file(COPY_FILE ${page} ${installed} ONLY_IF_DIFFERENT)
    endif()
endforeach()
file(TOUCH ${STAMP})

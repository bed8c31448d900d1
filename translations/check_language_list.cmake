# SPDX-License-Identifier: GPL-3.0-or-later
# The list of languages takes every code the translations are kept under, in
# the spelling of Qt's files, with comments and blank lines around, and
# gives each place its own spelling: BCP 47 for HTML and AppStream ("pt-BR"),
# and the direction of its writing. A code that could lead a file name
# astray, or one listed twice, stops the configuration.
cmake_minimum_required(VERSION 3.25)
if(REFUSED)
    set(QUORVEL_LANGUAGE_LIST ${REFUSED})
    include(${SOURCE_DIR}/cmake/Languages.cmake)
    return()
endif()
set(list ${SCRATCH}/LANGUAGES)
file(MAKE_DIRECTORY ${SCRATCH})
file(WRITE ${list} "# a comment\n\nde\nfr\nes\nit\n  pt_BR  # Brazil\nnl\npl\ncs\nru\nuk\nja\nzh_CN\nar\n")
set(QUORVEL_LANGUAGE_LIST ${list})
include(${SOURCE_DIR}/cmake/Languages.cmake)
set(expected de fr es it pt_BR nl pl cs ru uk ja zh_CN ar)
if(NOT QUORVEL_LANGUAGES STREQUAL expected)
    message(FATAL_ERROR "read \"${QUORVEL_LANGUAGES}\" instead of \"${expected}\"")
endif()
foreach(case "pt_BR:pt-BR:ltr" "zh_CN:zh-CN:ltr" "ja:ja:ltr" "ar:ar:rtl" "de:de:ltr")
    string(REPLACE ":" ";" case "${case}")
    list(GET case 0 language)
    list(GET case 1 tag)
    list(GET case 2 direction)
    quorvel_language_tag(${language} got_tag)
    quorvel_language_direction(${language} got_direction)
    if(NOT got_tag STREQUAL tag OR NOT got_direction STREQUAL direction)
        message(FATAL_ERROR "${language}: ${got_tag} ${got_direction} instead of ${tag} ${direction}")
    endif()
endforeach()

# each refused list in a run of its own
foreach(bad "pt-BR" "../de" "de\\nde" "DE" "de_de" "fr;rm -rf")
    string(REPLACE "\\n" "\n" contents "${bad}\n")
    file(WRITE ${list} "${contents}")
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${SOURCE_DIR} -DSCRATCH=${SCRATCH}/refused -DREFUSED=${list}
                            -P ${CMAKE_CURRENT_LIST_FILE}
                    RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE error)
    if(result EQUAL 0 OR NOT error MATCHES "translations/LANGUAGES")
        message(FATAL_ERROR "the list \"${bad}\" was taken: ${error}")
    endif()
endforeach()

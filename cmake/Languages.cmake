# SPDX-License-Identifier: GPL-3.0-or-later
# The languages the program speaks besides English, read from
# translations/LANGUAGES: QUORVEL_LANGUAGES holds them in Qt's spelling
# ("de", "pt_BR"), which the desktop entry and gettext share. Everything that
# comes in one copy per language (the translations, the help, the desktop
# files, the tests of a language) is made for each entry of this list.
# (a test reads another list through QUORVEL_LANGUAGE_LIST, as a script)
if(NOT QUORVEL_LANGUAGE_LIST)
    set(QUORVEL_LANGUAGE_LIST ${CMAKE_SOURCE_DIR}/translations/LANGUAGES)
endif()
if(NOT CMAKE_SCRIPT_MODE_FILE)
    set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QUORVEL_LANGUAGE_LIST})
endif()
file(STRINGS ${QUORVEL_LANGUAGE_LIST} language_lines)
set(QUORVEL_LANGUAGES)
foreach(line IN LISTS language_lines)
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(STRIP "${line}" line)
    if(line STREQUAL "")
        continue()
    endif()
    # the code ends up in file names and in the build's commands: only a
    # language's letters, with the country's after an underscore
    if(NOT line MATCHES "^[a-z][a-z][a-z]?(_[A-Z][A-Z])?$")
        message(FATAL_ERROR "translations/LANGUAGES: \"${line}\" is no language code "
                            "(a language like de, or a language and a country like pt_BR)")
    endif()
    if(line IN_LIST QUORVEL_LANGUAGES)
        message(FATAL_ERROR "translations/LANGUAGES: ${line} is listed twice")
    endif()
    list(APPEND QUORVEL_LANGUAGES ${line})
endforeach()
unset(language_lines)

# The languages written from right to left, by their language part.
set(QUORVEL_RIGHT_TO_LEFT_LANGUAGES ar fa he ur ps sd ug yi dv ckb)

# The tag of a language as XML, HTML and AppStream write it (BCP 47: "pt-BR"
# for Qt's "pt_BR").
function(quorvel_language_tag language out)
    string(REPLACE "_" "-" tag "${language}")
    set(${out} ${tag} PARENT_SCOPE)
endfunction()

# "rtl" for a language written from right to left, otherwise "ltr".
function(quorvel_language_direction language out)
    string(REGEX REPLACE "_.*" "" base "${language}")
    if(base IN_LIST QUORVEL_RIGHT_TO_LEFT_LANGUAGES)
        set(${out} rtl PARENT_SCOPE)
    else()
        set(${out} ltr PARENT_SCOPE)
    endif()
endfunction()

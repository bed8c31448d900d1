# SPDX-License-Identifier: GPL-3.0-or-later
# Fails on any text of LANGUAGE that a player would see in English or out of
# date: an unfinished, empty or obsolete message of the program's and the
# desktop files' translations, an untranslated, fuzzy or obsolete paragraph
# of the help, and an untranslated or fuzzy NAME line of the manual page.
# Each file is first brought up to date with the current sources in a copy,
# as update_translations would do it, so that a text added to the code or a
# paragraph changed in the English help counts too, before anyone has run it.
#
# SOURCE_DIR  the source tree       SCRATCH     a folder of this check's own
# LANGUAGE    the language ("fr")   LUPDATE     lupdate, or empty to take the
# TEXT_DIRS   the folders of the program's texts  .ts files as they are
# PO4A, MSGATTRIB, MSGGREP   the tools;  HELP_CONFIG, MAN_CONFIG  po4a's
#                                                 configurations of the build
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
set(problems)

# --- the program's and the desktop files' texts (Qt's .ts) ---
function(check_ts name sources)
    set(ts ${SCRATCH}/${name})
    file(COPY_FILE ${SOURCE_DIR}/translations/${name} ${ts})
    if(LUPDATE)
        execute_process(COMMAND ${LUPDATE} -silent -locations none ${sources} -ts ${ts}
                        WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE result OUTPUT_QUIET)
        if(NOT result EQUAL 0)
            message(FATAL_ERROR "lupdate failed on ${name}: ${result}")
        endif()
    endif()
    file(READ ${ts} xml)
    # one message at a time: a ';' splits the list CMake makes of the text
    string(REPLACE ";" "&#59;" xml "${xml}")
    string(REPLACE "</message>" "</message>;" messages "${xml}")
    set(count 0)
    set(found)
    foreach(message IN LISTS messages)
        if(NOT message MATCHES "<message[ >]")
            continue()
        endif()
        math(EXPR count "${count} + 1")
        string(REGEX REPLACE ".*<source>([^<]*)</source>.*" "\\1" source "${message}")
        set(why "")
        if(message MATCHES "type=\"(unfinished|vanished|obsolete)\"")
            set(why ${CMAKE_MATCH_1})
        elseif(message MATCHES "<translation></translation>|<translation/>|<numerusform></numerusform>")
            set(why "empty")
        endif()
        if(why)
            string(REGEX REPLACE "[\n ]+" " " source "${source}")
            string(SUBSTRING "${source}" 0 70 source)
            list(APPEND found "  ${why}: ${source}")
        endif()
    endforeach()
    if(count EQUAL 0)
        list(APPEND found "  no message at all (run the target update_translations)")
    endif()
    if(found)
        list(LENGTH found n)
        string(REPLACE ";" "\n" found "${found}")
        set(problems ${problems} "translations/${name}: ${n} message(s) not done:\n${found}" PARENT_SCOPE)
    endif()
endfunction()

check_ts(quorvel_${LANGUAGE}.ts "${TEXT_DIRS}")
check_ts(desktop_${LANGUAGE}.ts packaging/DesktopTexts.cpp)

# --- the help and the manual page (gettext catalogues kept by po4a) ---
# The catalogues are updated in a copy of their folder, with the build's own
# configuration of po4a, against the English source as it is now.
function(update_catalogues folder source config)
    file(MAKE_DIRECTORY ${SCRATCH}/${folder}/po)
    file(COPY ${SOURCE_DIR}/${folder}/${source} DESTINATION ${SCRATCH}/${folder})
    file(GLOB catalogues ${SOURCE_DIR}/${folder}/po/*.po ${SOURCE_DIR}/${folder}/po/*.pot)
    file(COPY ${catalogues} DESTINATION ${SCRATCH}/${folder}/po)
    execute_process(COMMAND ${PO4A} --no-translations ${config}
                    WORKING_DIRECTORY ${SCRATCH}/${folder}
                    RESULT_VARIABLE result OUTPUT_QUIET)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "po4a could not update the catalogues of ${folder}: ${result}")
    endif()
endfunction()

# The messages of po that msgattrib keeps with the options given, as a list of
# their first words.
function(messages_of po out)
    execute_process(COMMAND ${MSGATTRIB} --no-wrap ${ARGN} ${po}
                    OUTPUT_VARIABLE kept RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "msgattrib failed on ${po}")
    endif()
    string(REPLACE ";" "," kept "${kept}")
    string(REGEX MATCHALL "\n(#~ )?msgid \"[^\n]*" ids "${kept}")
    set(list)
    foreach(id IN LISTS ids)
        string(REGEX REPLACE "^\n(#~ )?msgid \"(.*)\"$" "\\2" id "${id}")
        if(NOT id STREQUAL "")
            string(SUBSTRING "${id}" 0 70 id)
            list(APPEND list "${id}")
        endif()
    endforeach()
    set(${out} ${list} PARENT_SCOPE)
endfunction()

update_catalogues(resources/help Quorv.html ${HELP_CONFIG})
set(help_po ${SCRATCH}/resources/help/po/${LANGUAGE}.po)
set(found)
foreach(kind untranslated fuzzy obsolete)
    if(kind STREQUAL "untranslated")
        messages_of(${help_po} ids --untranslated --no-obsolete)
    elseif(kind STREQUAL "fuzzy")
        messages_of(${help_po} ids --only-fuzzy --no-obsolete)
    else()
        messages_of(${help_po} ids --only-obsolete)
    endif()
    foreach(id IN LISTS ids)
        list(APPEND found "  ${kind}: ${id}")
    endforeach()
endforeach()
if(found)
    list(LENGTH found n)
    string(REPLACE ";" "\n" found "${found}")
    list(APPEND problems "resources/help/po/${LANGUAGE}.po: ${n} paragraph(s) not done:\n${found}")
endif()

update_catalogues(packaging quorvel.6 ${MAN_CONFIG})
set(man_po ${SCRATCH}/packaging/po/${LANGUAGE}.po)
# the NAME line as the catalogue holds it: groff's "\-" is a plain "-" there
file(STRINGS ${SOURCE_DIR}/packaging/quorvel.6 page)
list(FIND page ".SH NAME" at)
math(EXPR at "${at} + 1")
list(GET page ${at} name_line)
string(REPLACE "\\-" "-" name_line "${name_line}")
execute_process(COMMAND ${MSGGREP} --msgid -F -e "${name_line}" ${man_po}
                OUTPUT_FILE ${SCRATCH}/name.po RESULT_VARIABLE result)
messages_of(${SCRATCH}/name.po all)
messages_of(${SCRATCH}/name.po done --translated --no-fuzzy)
if(NOT all)
    message(FATAL_ERROR "packaging/po/${LANGUAGE}.po has no NAME line \"${name_line}\"")
endif()
if(NOT done)
    list(APPEND problems "packaging/po/${LANGUAGE}.po: the NAME line is untranslated or fuzzy: ${name_line}")
endif()

if(problems)
    string(REPLACE ";" "\n" problems "${problems}")
    message(FATAL_ERROR "${LANGUAGE} is not complete:\n${problems}")
endif()
message(STATUS "${LANGUAGE}: every message translated and up to date")

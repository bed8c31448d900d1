# SPDX-License-Identifier: GPL-3.0-or-later
# A paragraph changed in the English help must show in English in LANGUAGE's
# help until it is translated again: in a copy of the help's folder the first
# paragraph gets a word more, po4a updates the catalogues as the target
# update_help_translations does (CONFIG, the build's configuration), and then
# the paragraph is fuzzy where it was translated (untranslated where it was
# not), and the help written from the catalogue has the new English
# paragraph in place of the old translation.
set(old_text "Quorvel is a game of lines.")
set(new_text "Quorvel is a quiet game of lines.")
set(help ${SCRATCH}/help)
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${help}/po ${SCRATCH}/out)
file(READ ${SOURCE_DIR}/Quorv.html english)
string(FIND "${english}" "${old_text}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the help no longer begins with \"${old_text}\": change this check")
endif()
string(REPLACE "${old_text}" "${new_text}" english "${english}")
file(WRITE ${help}/Quorv.html "${english}")
file(GLOB catalogues ${SOURCE_DIR}/po/*.po ${SOURCE_DIR}/po/*.pot)
file(COPY ${catalogues} DESTINATION ${help}/po)
set(po ${help}/po/${LANGUAGE}.po)

# The paragraph's entry in po, as msgattrib keeps it with the options given.
function(paragraph out text)
    execute_process(COMMAND ${MSGGREP} --msgid -F -e "${text}" ${po} OUTPUT_FILE ${SCRATCH}/entry.po)
    execute_process(COMMAND ${MSGATTRIB} --no-wrap --no-obsolete ${ARGN} ${SCRATCH}/entry.po
                    OUTPUT_VARIABLE kept RESULT_VARIABLE result)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "msgattrib failed on ${po}")
    endif()
    string(REGEX REPLACE "^msgid \"\"\nmsgstr \"\"\n(\"[^\n]*\n)*" "" kept "${kept}")
    set(${out} "${kept}" PARENT_SCOPE)
endfunction()

paragraph(translated_before "${old_text}" --translated --no-fuzzy)
if(translated_before)
    string(REGEX MATCH "msgstr \"([^\"]+)\"" translation "${translated_before}")
    string(REGEX REPLACE " +" " " translation "${CMAKE_MATCH_1}")
endif()

execute_process(COMMAND ${PO4A} --no-translations ${CONFIG}
                WORKING_DIRECTORY ${help} RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "po4a could not update the catalogues: ${result}")
endif()
paragraph(entry "${new_text}")
paragraph(done "${new_text}" --translated --no-fuzzy)
paragraph(fuzzy "${new_text}" --only-fuzzy)
if(NOT entry)
    message(FATAL_ERROR "${LANGUAGE}.po: the changed paragraph did not come in")
endif()
if(done)
    message(FATAL_ERROR "${LANGUAGE}.po: the changed paragraph counts as translated:\n${done}")
endif()
if(translated_before AND NOT fuzzy)
    message(FATAL_ERROR "${LANGUAGE}.po: the changed paragraph lost its old translation instead of keeping it fuzzy")
endif()

execute_process(COMMAND ${PO4A} --no-update --force --destdir ${SCRATCH}/out ${CONFIG}
                WORKING_DIRECTORY ${help} RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "po4a could not write the help: ${result}")
endif()
file(READ ${SCRATCH}/out/Quorv_${LANGUAGE}.html written)
string(REGEX REPLACE "[ \n]+" " " written "${written}")
string(FIND "${written}" "${new_text}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "Quorv_${LANGUAGE}.html does not show the changed paragraph in English")
endif()
if(translated_before)
    string(FIND "${written}" "${translation}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "Quorv_${LANGUAGE}.html still shows the old translation \"${translation}\"")
    endif()
endif()
if(translated_before)
    message(STATUS "${LANGUAGE}: the changed paragraph is fuzzy and shows in English, not as \"${translation}\"")
else()
    message(STATUS "${LANGUAGE}: the changed paragraph is untranslated and shows in English")
endif()

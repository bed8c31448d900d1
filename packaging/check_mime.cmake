# SPDX-License-Identifier: GPL-3.0-or-later
# The saved-game file type: shared-mime-info accepts it and maps *.qvs to it,
# and the desktop entry and the metainfo name that same type.
set(type application/x-quorvel-saved-game)

file(REMOVE_RECURSE ${SCRATCH})
set(database ${SCRATCH}/mime)
file(MAKE_DIRECTORY ${database}/packages)
configure_file(${MIME_FILE} ${database}/packages/quorvel.xml COPYONLY)
# a data folder of its own, searched instead of the user's
set(ENV{XDG_DATA_HOME} ${SCRATCH})
execute_process(COMMAND ${UPDATE_MIME_DATABASE} ${database}
                RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "update-mime-database does not accept the file type (${result}):\n${out}")
endif()
file(STRINGS ${database}/globs2 globs REGEX ":${type}:")
if(NOT globs MATCHES ":${type}:\\*\\.qvs")
    message(FATAL_ERROR "*.qvs is not ${type}: ${globs}")
endif()
file(STRINGS ${database}/subclasses parents REGEX "^${type} ")
if(NOT parents STREQUAL "${type} text/plain")
    message(FATAL_ERROR "${type} should be a kind of text/plain: ${parents}")
endif()

file(READ ${DESKTOP_ENTRY} entry)
string(REGEX MATCH "\nMimeType=[^\n]*" mime_line "${entry}")
if(NOT mime_line STREQUAL "\nMimeType=${type};")
    message(FATAL_ERROR "the desktop entry opens ${mime_line}, not ${type}")
endif()
string(REGEX MATCH "\nExec=[^\n]*" exec_line "${entry}")
if(NOT exec_line MATCHES " %f$")
    message(FATAL_ERROR "the desktop entry does not pass the file: ${exec_line}")
endif()
file(READ ${METAINFO} metainfo)
string(FIND "${metainfo}" "<mediatype>${type}</mediatype>" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the metainfo does not name ${type}")
endif()

file(REMOVE_RECURSE ${SCRATCH})
message(STATUS "saved-game file type checked")

# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a scratch prefix and checks that exactly the files
# the program and the desktop need are installed, each where it is looked
# for: the program in BINDIR, its sounds, music, help and translations in
# APPDATADIR.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "install failed: ${result}")
endif()

set(expected
    ${APPDATADIR}/Quorv.html
    ${DATADIR}/applications/${APP_ID}.desktop
    ${DATADIR}/metainfo/${APP_ID}.metainfo.xml
    ${DATADIR}/mime/packages/${APP_ID}.xml
    ${MANDIR}/man6/quorvel.6)
# the help in every language of the list, and the manual page in each
# language that translates it
foreach(language ${LANGUAGES})
    list(APPEND expected ${APPDATADIR}/Quorv_${language}.html)
endforeach()
file(GLOB_RECURSE man_pages RELATIVE ${MAN_BUILD_DIR} ${MAN_BUILD_DIR}/*)
foreach(page ${man_pages})
    list(APPEND expected ${MANDIR}/${page})
endforeach()
foreach(side ${ICON_SIZES})
    list(APPEND expected ${DATADIR}/icons/hicolor/${side}x${side}/apps/${APP_ID}.png)
endforeach()
list(APPEND expected ${DATADIR}/icons/hicolor/scalable/apps/${APP_ID}.svg)
if(WITH_PROGRAM)
    list(APPEND expected ${BINDIR}/quorvel)
endif()
# every data file the build puts beside the program (programs have no dot in
# their names) must be installed in the data folder
file(GLOB runtime_files RELATIVE ${RUNTIME_DIR} ${RUNTIME_DIR}/*.*)
foreach(f ${runtime_files})
    list(APPEND expected ${APPDATADIR}/${f})
endforeach()
# and so must the translations the build puts in "translations" beside it
file(GLOB translation_files RELATIVE ${RUNTIME_DIR} ${RUNTIME_DIR}/translations/*.qm)
if(NOT translation_files)
    message(FATAL_ERROR "no translation built in ${RUNTIME_DIR}/translations")
endif()
foreach(f ${translation_files})
    list(APPEND expected ${APPDATADIR}/${f})
endforeach()
list(REMOVE_DUPLICATES expected)
list(SORT expected)

# nothing more either: no build tools, tests or benchmarks
file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
list(SORT installed)
set(missing ${expected})
list(REMOVE_ITEM missing ${installed})
set(extra ${installed})
list(REMOVE_ITEM extra ${expected})
if(missing)
    message(FATAL_ERROR "not installed: ${missing}")
endif()
if(extra)
    message(FATAL_ERROR "installed but not expected: ${extra}")
endif()

if(WITH_PROGRAM AND IS_SYMLINK ${PREFIX}/${BINDIR}/quorvel)
    message(FATAL_ERROR "${BINDIR}/quorvel must be the program itself, not a link")
endif()

file(REMOVE_RECURSE ${PREFIX})
message(STATUS "install layout checked")

# Installs the build into a scratch prefix and checks that everything stands
# where the program and the desktop look for it: the program and its data
# files together in APPDIR, a link to the program in BINDIR.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "install failed: ${result}")
endif()

set(expected
    ${APPDIR}/Quorv.html
    ${DATADIR}/applications/${APP_ID}.desktop
    ${DATADIR}/metainfo/${APP_ID}.metainfo.xml)
foreach(side ${ICON_SIZES})
    list(APPEND expected ${DATADIR}/icons/hicolor/${side}x${side}/apps/${APP_ID}.png)
endforeach()
if(WITH_PROGRAM)
    list(APPEND expected ${APPDIR}/quorvel)
endif()
# every data file the build puts beside the program (programs have no dot in
# their names) must be installed beside it too
file(GLOB runtime_files RELATIVE ${RUNTIME_DIR} ${RUNTIME_DIR}/*.*)
foreach(f ${runtime_files})
    list(APPEND expected ${APPDIR}/${f})
endforeach()
foreach(f ${expected})
    if(NOT EXISTS ${PREFIX}/${f})
        message(FATAL_ERROR "not installed: ${f}")
    endif()
endforeach()

if(WITH_PROGRAM)
    set(link ${PREFIX}/${BINDIR}/quorvel)
    if(NOT IS_SYMLINK ${link})
        message(FATAL_ERROR "${BINDIR}/quorvel is not a link to the program")
    endif()
    file(REAL_PATH ${link} resolved)
    file(REAL_PATH ${PREFIX}/${APPDIR}/quorvel program)
    if(NOT resolved STREQUAL program)
        message(FATAL_ERROR "${BINDIR}/quorvel leads to ${resolved}, not to ${program}")
    endif()
endif()

file(REMOVE_RECURSE ${PREFIX})
message(STATUS "install layout checked")

# SPDX-License-Identifier: GPL-3.0-or-later
# The main window's start-up, memory and CPU while a ball moves or jumps,
# against a bare Qt window; prints its figures. Both programs sit beside
# quorvel, so the main window finds the sounds, the music and the help.
# Run it under Xvfb or with QT_QPA_PLATFORM=offscreen: bin/window_bench
add_executable(window_bench ${CMAKE_CURRENT_LIST_DIR}/window_bench.cpp)
target_link_libraries(window_bench PRIVATE quorvel_window Qt6::Widgets)

# The window that the main window is measured against: Qt and nothing else.
add_executable(bare_window ${CMAKE_CURRENT_LIST_DIR}/bare_window.cpp)
target_link_libraries(bare_window PRIVATE Qt6::Widgets)

add_dependencies(window_bench bare_window)
if(TARGET quorvel_sounds)
    add_dependencies(window_bench quorvel_sounds)
endif()

# The real program and the bare window as the X server sees them: first
# pixels, memory, CPU with the music playing, and closing.
# Run it under Xvfb without a window manager: bin/x_window_bench
find_package(PkgConfig REQUIRED)
pkg_check_modules(XCB REQUIRED IMPORTED_TARGET xcb)
add_executable(x_window_bench ${CMAKE_CURRENT_LIST_DIR}/x_window_bench.cpp)
target_link_libraries(x_window_bench PRIVATE PkgConfig::XCB)
add_dependencies(x_window_bench bare_window quorvel)
if(TARGET quorvel_rendered_music)
    add_dependencies(x_window_bench quorvel_sounds quorvel_rendered_music)
endif()

# The settings store at the sizes players and other programs give it:
# reading hostile files, and writes, the first frame and memory with 100,000
# schemes and statistics sections. Run it with QT_QPA_PLATFORM=offscreen:
# bin/store_bench
add_executable(store_bench ${CMAKE_CURRENT_LIST_DIR}/store_bench.cpp)
target_link_libraries(store_bench PRIVATE quorvel_window Qt6::Widgets)
add_dependencies(store_bench quorvel)

# The first opening of each dialog and of the help, which are built when
# first needed. Run it under Xvfb or with QT_QPA_PLATFORM=offscreen:
# bin/first_dialogs_bench
add_executable(first_dialogs_bench ${CMAKE_CURRENT_LIST_DIR}/first_dialogs_bench.cpp)
target_link_libraries(first_dialogs_bench PRIVATE quorvel_window Qt6::Widgets)
add_dependencies(first_dialogs_bench quorvel)

# SPDX-License-Identifier: GPL-3.0-or-later
# Latency of an effect and CPU of the music, on SDL's disk driver; prints its
# figures. Run it from the build: bench/sound_bench [folder of the sounds].
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
add_executable(sound_bench ${CMAKE_CURRENT_LIST_DIR}/sound_bench.cpp)
target_link_libraries(sound_bench PRIVATE quorvel_sound Qt6::Core)
# the hook that watches the output is the program's own mixer's: SDL's headers only
target_include_directories(sound_bench PRIVATE ${SDL2_MIXER_INCLUDE_DIRS})
target_compile_definitions(sound_bench PRIVATE QUORVEL_RUNTIME_DIR="${QUORVEL_RUNTIME_DIR}")
set_target_properties(sound_bench PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
if(TARGET quorvel_sounds)
    add_dependencies(sound_bench quorvel_sounds)
endif()

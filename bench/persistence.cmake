# SPDX-License-Identifier: GPL-3.0-or-later
add_executable(persistence_bench ${CMAKE_CURRENT_LIST_DIR}/persistence_bench.cpp)
target_link_libraries(persistence_bench PRIVATE quorvel_persistence benchmark::benchmark)

# SPDX-License-Identifier: GPL-3.0-or-later
# Game Setup with 100,000 setup schemes: opening it and deleting the first
# scheme. Run it with QT_QPA_PLATFORM=offscreen: bin/schemes_bench
add_executable(schemes_bench ${CMAKE_CURRENT_LIST_DIR}/schemes_bench.cpp)
target_link_libraries(schemes_bench PRIVATE quorvel_dialogs quorvel_persistence quorvel_engine Qt6::Widgets)

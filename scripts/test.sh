#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds Quorvel with its tests and runs them all.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
cd build
# two tests more than the cores: the end-to-end cases mostly wait for the
# program they drive, and three of them run at once
ctest --output-on-failure -j"$(($(nproc) + 2))" --timeout 300

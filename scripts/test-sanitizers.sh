#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Quorvel with AddressSanitizer and UndefinedBehaviorSanitizer in
# build-asan (benchmarks left out) and runs the whole test suite there. Any
# report of a memory error, a leak or undefined behaviour fails its test.
# Each source is compiled on its own here, not in batches, so that every
# file is checked to stand alone; and the end-to-end cases, several times
# slower under the sanitizers, run one at a time.
set -e
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh

# Set before the build too: listing the tests runs the test programs.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# the differential test of the settings file against QSettings runs longer here
export QUORVEL_FUZZ_CASES=3000

# With the standard library's own checks too: an index beyond a std::array
# stops the test, even where it lands inside the same object.
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer -D_GLIBCXX_ASSERTIONS"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUORVEL_BUILD_BENCH=OFF \
    -DQUORVEL_UNITY_BUILD=OFF \
    -DQUORVEL_E2E_LANES=1 \
    -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="$flags" \
    -DCMAKE_SHARED_LINKER_FLAGS="$flags"
cmake --build build-asan -j"$(nproc)"

cd build-asan
ctest --output-on-failure -j"$(nproc)" --timeout 900

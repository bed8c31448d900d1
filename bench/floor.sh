#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Every figure that the program keeps near the floor Qt sets, in one run,
# each beside its goal: against the bare Qt window of the same size, in
# pairs of starts on an X server of its own (1920 x 1080, no window manager)
# with a session bus of its own, the first pixels at x1 and at the first
# start's size, the peak memory with the music playing 6 s and the closing
# (once more with the settings on a memory file system, to tell the
# disk's part); then the CPU while a ball jumps with the music playing, and
# a turn through the window at animation speed 0. The whole run stays on
# the cores FLOOR_CORES names (taskset's list, 2,3 unless given: cores that
# nothing else uses make the figures steady) and takes about six minutes.
#   sh bench/floor.sh [BUILD_DIR]      (default: build)
#   FLOOR_PAIRS=N sets the pairs of starts of each kind (default 9).
#   FLOOR_CORES=13,14 runs it on cores 13 and 14.
set -eu

build=${1:-build}
bin=$build/bin
for program in quorvel bare_window x_window_bench window_bench; do
    if [ ! -x "$bin/$program" ]; then
        echo "floor.sh: $bin/$program is missing: build first (cmake --build $build)" >&2
        exit 2
    fi
done
command -v Xvfb >/dev/null || { echo "floor.sh: needs Xvfb (xvfb)" >&2; exit 2; }
command -v dbus-daemon >/dev/null || { echo "floor.sh: needs dbus-daemon (dbus)" >&2; exit 2; }
command -v taskset >/dev/null || { echo "floor.sh: needs taskset (util-linux)" >&2; exit 2; }

# the X server and every program measured share the cores
cores=${FLOOR_CORES:-2,3}
if [ "${FLOOR_PINNED:-}" != yes ]; then
    FLOOR_PINNED=yes exec taskset -c "$cores" sh "$0" "$@"
fi

pairs=${FLOOR_PAIRS:-9}
work=$(mktemp -d /tmp/quorvel-floor-XXXXXX)
xvfb=
bus=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    [ -n "$bus" ] && kill "$bus" 2>/dev/null && wait "$bus" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# a session bus of its own, as on a desktop
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" >"$work/bus.log" 2>&1 &
bus=$!
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
tries=0
while [ ! -s "$work/display" ] || [ ! -s "$work/bus" ]; do
    tries=$((tries + 1))
    if [ $tries -gt 150 ]; then
        echo "floor.sh: the X server or the session bus did not start:" >&2
        cat "$work/xvfb.log" "$work/bus.log" >&2
        exit 1
    fi
    sleep 0.1
done
DISPLAY=:$(tr -d ' \n' <"$work/display")
export DISPLAY
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS
# none of the player's settings
mkdir -m 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" XDG_RUNTIME_DIR="$work/runtime"
unset WAYLAND_DISPLAY || true

status=0
echo "== first pixels and closing at x1 ($pairs pairs)"
"$bin/x_window_bench" --runs="$pairs" --settle=2 --size=100 || status=1
echo
echo "== first pixels, memory with the music playing 6 s and closing at the first start's size ($pairs pairs)"
"$bin/x_window_bench" --runs="$pairs" --settle=5 || status=1
echo
# The close waits for the disk to take the settings (fsync of the file and
# its folder, and Qt's lock file): the same closes with the settings on a
# memory file system show what is the program's and what the disk's.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
    echo "== the same closing with the settings on a memory file system (/dev/shm, $pairs pairs)"
    "$bin/x_window_bench" --runs="$pairs" --settle=2 --temp=/dev/shm || status=1
    echo
fi
echo "== a ball jumping with the music, and a turn at animation speed 0"
"$bin/window_bench" --parts=jump,turn --seconds=5 || status=1
exit $status

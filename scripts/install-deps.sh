#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages that Quorvel needs to build, run and test.
# Runs apt-get as root, or through sudo; does nothing when all are present.
# Two sound fonts: Fluid (R3) Mono renders the game's own music at build
# time, TimGM6mb plays the MIDI files of the tests. The accessibility bus
# (at-spi2-core) and pyatspi let an end-to-end case play as a screen reader does;
# Orca itself, speaking through speech-dispatcher, lets one hear what it says,
# and espeak-ng times that speech (bench/speech_time.py).
# Qt's Wayland platform (qt6-wayland) runs the game natively on a Wayland
# desktop; a headless weston is the compositor of the Wayland cases.
set -e

PACKAGES="build-essential cmake ninja-build g++ pkg-config
qt6-base-dev qt6-base-dev-tools qt6-svg-dev libgl-dev qt6-wayland libfontconfig-dev
qt6-l10n-tools qt6-translations-l10n
libsdl2-dev libsdl2-mixer-dev libfluidsynth-dev libvorbis-dev libxcb1-dev
fluidr3mono-gm-soundfont timgm6mb-soundfont
fonts-liberation2 fonts-noto-cjk
po4a gettext
libgtest-dev libgmock-dev libbenchmark-dev
xvfb xauth x11-utils imagemagick xdotool xclip sox openbox weston
dbus-daemon dbus-session-bus-common dbus-bin
at-spi2-core python3-pyatspi gir1.2-atspi-2.0 python3-gi
orca speech-dispatcher espeak-ng
appstream desktop-file-utils shared-mime-info
debhelper dpkg-dev fakeroot lintian autopkgtest"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
        missing="$missing $p"
    fi
done

[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
else
    echo "These packages are missing and neither root nor sudo is available:$missing" >&2
    exit 1
fi

echo "Installing:$missing"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing

#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source and binary packages the Debian way
# (dpkg-buildpackage with the debian/ folder) from a copy of the source tree,
# so the tree itself stays clean, and checks both with lintian, pedantic tags
# included. The source package (.dsc and its tarball) and the binary ones,
# with their .buildinfo and .changes, land in dist/. Then the
# package's own test (debian/tests) runs against it through autopkgtest on
# this machine: the package is installed as apt installs it, tested, and
# purged again unless it was installed before. QUORVEL_DEB_TEST=no leaves
# that step out; it needs root or sudo.
#
# The tests are left out of the package build by default (nocheck), since
# scripts/test.sh runs them all on the same sources; set DEB_BUILD_OPTIONS to
# build differently, e.g. DEB_BUILD_OPTIONS="parallel=2" runs them as well.
set -e
cd "$(dirname "$0")/.."
top=$(pwd)
sh scripts/install-deps.sh

: "${DEB_BUILD_OPTIONS:=nocheck parallel=$(nproc)}"
export DEB_BUILD_OPTIONS
profiles=""
case " $DEB_BUILD_OPTIONS " in
*" nocheck "*) profiles="--build-profiles=nocheck" ;;
esac

# ccache, when there is one, keeps a second build cheap; the debhelper build
# runs with a HOME of its own, so the cache folder is named outright.
if command -v ccache >/dev/null 2>&1; then
    CMAKE_CXX_COMPILER_LAUNCHER=ccache
    CCACHE_DIR=$(ccache -k cache_dir)
    export CMAKE_CXX_COMPILER_LAUNCHER CCACHE_DIR
fi

version=$(dpkg-parsechangelog -S Version)
arch=$(dpkg --print-architecture)
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-deb.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM
src="$work/quorvel-$version"
mkdir "$src"
# the files of the source tree as they stand, without build folders and
# anything else git ignores
git ls-files -z --cached --others --exclude-standard |
    tar --null --files-from=- --ignore-failed-read -cf - |
    tar -C "$src" -xf -
export CCACHE_BASEDIR="$work"

(cd "$src" && dpkg-buildpackage -us -uc $profiles)

mkdir -p dist
rm -f dist/quorvel_* dist/quorvel-dbgsym_*
cp "$work"/*.dsc "$work"/*.tar.* "$work"/*.deb "$work"/*.ddeb "$work"/*.buildinfo "$work"/*.changes dist/ 2>/dev/null || true
changes="dist/quorvel_${version}_${arch}.changes"
[ -f "$changes" ] || { echo "no $changes was made" >&2; exit 1; }
ls -l dist

# the .changes names the source package and the binary ones: lintian checks
# them all
grep -q '^Architecture: source ' "$changes" || { echo "$changes holds no source package" >&2; exit 1; }
echo "lintian (source and binary packages):"
lintian --display-info --pedantic --fail-on error,warning,info,pedantic "$changes"
echo "lintian: no errors, warnings, infos or pedantic tags"

[ "${QUORVEL_DEB_TEST:-yes}" = no ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
    SUDO=""
elif command -v sudo >/dev/null 2>&1; then
    SUDO="sudo"
else
    echo "the installed package is not tested: that needs root or sudo" >&2
    exit 0
fi
was_installed=false
dpkg-query -W -f='${Status}' quorvel 2>/dev/null | grep -q "ok installed" && was_installed=true
deb="dist/quorvel_${version}_${arch}.deb"
# the null testbed is this machine: autopkgtest installs the package and the
# test's dependencies with apt and runs debian/tests from this tree
status=0
$SUDO autopkgtest --output-dir "$work/autopkgtest" "$deb" "$top" -- null || status=$?
$SUDO rm -rf "$work/autopkgtest"
if ! $was_installed; then
    $SUDO env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq quorvel >/dev/null
fi
[ "$status" -eq 0 ] || { echo "autopkgtest failed ($status)" >&2; exit 1; }
echo "autopkgtest: the installed package passed debian/tests"

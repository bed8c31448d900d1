#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Puts an SPDX licence line at the top of every source file that git knows
# and that has none yet: code, build files, scripts, the help, the desktop
# files and the manual page. Running it again changes nothing.
# Usage: sh scripts/add-spdx.sh           add the lines
#        sh scripts/add-spdx.sh --check   only list the files without one;
#                                         exit code 1 when there are any
set -e
cd "$(dirname "$0")/.."
check=false
[ "${1:-}" = "--check" ] && check=true

id="SPDX-License-Identifier"

# How FILE writes a comment line and under which licence it is, as
# "STYLE LICENCE"; nothing for files that carry no line (pictures, text
# documents, the debian/ control files that debian/copyright covers).
kind() {
    case $1 in
    *.metainfo.xml) echo "markup CC0-1.0" ;;
    packaging/DesktopTexts.cpp) echo "slash CC0-1.0" ;;
    *.cpp | *.h) echo "slash GPL-3.0-or-later" ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.sh | debian/rules | .ci/*) echo "hash GPL-3.0-or-later" ;;
    *.desktop | *.desktop.in) echo "hash GPL-3.0-or-later" ;;
    *.html | *.xml) echo "markup GPL-3.0-or-later" ;;
    *.[1-9]) echo "roff GPL-3.0-or-later" ;;
    esac
}

list=$(mktemp)
trap 'rm -f "$list"' EXIT
git ls-files >"$list"

missing=0
while IFS= read -r file; do
    [ -f "$file" ] || continue
    k=$(kind "$file")
    [ -n "$k" ] || continue
    head -n 5 "$file" | grep -q "$id" && continue
    missing=$((missing + 1))
    if $check; then
        echo "$file"
        continue
    fi
    set -- $k
    case $1 in
    slash) line="// $id: $2" ;;
    hash) line="# $id: $2" ;;
    markup) line="<!-- $id: $2 -->" ;;
    roff) line=".\\\\\" $id: $2" ;;
    esac
    case $(head -n 1 "$file") in
    # these first lines must stay first
    '#!'* | '<?xml'* | '<!DOCTYPE'* | '<!doctype'*)
        sed -i "1a\\
$line" "$file" ;;
    *)
        if [ -s "$file" ]; then
            sed -i "1i\\
$line" "$file"
        else
            printf '%s\n' "$line" >"$file"
        fi
        ;;
    esac
    echo "added: $file"
done <"$list"

if $check && [ "$missing" -gt 0 ]; then
    echo "$missing files have no $id line" >&2
    exit 1
fi
exit 0

#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Screenshots of every window of the built program (build/bin/quorvel), for a
# person to look at: the main window, a drop-down menu, Game Setup, Save
# scheme, an error box, Preferences, Best results, Game over, Statistics,
# About, the help and the load and save dialogs; at x1, x2 and x3, on a light desktop
# and on a dark one (KDE Plasma's Breeze Dark, through the desktop's own
# kdeglobals), in English and in each language of translations/LANGUAGES
# (and, asked for as "reverse", in English right to left). Each set goes to
# FOLDER/SIZE-THEME-LANGUAGE/, with a contact sheet of it beside.
#     sh scripts/window-shots.sh FOLDER [SIZES] [THEMES] [LANGUAGES]
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
if [ "${1:-}" = "--one" ]; then
    shift
    out=$1 size=$2 theme=$3 language=$4
    shift 4
    set -- "$size"
    QUORVEL=${QUORVEL:-$here/build/bin/quorvel}
    E2E_WORK=${E2E_WORK:-${TMPDIR:-/tmp}/quorvel-shots}
    E2E_SCREEN=1920x1200
    . "$here/tests/e2e/lib.sh"
    e2e_start
    start_wm
    d=$E2E_DIR
    mkdir -p "$out" "$d/home" "$d/documents"
    set --
    if [ "$theme" = dark ]; then
        cp "$here/tests/e2e/breeze-dark.kdeglobals" "$d/config/kdeglobals"
        set -- XDG_CURRENT_DESKTOP=KDE KDE_SESSION_VERSION=5
    fi
    # the menus' access keys in the language: the letter after the "&" of
    # an entry's translation
    access_key() {
        python3 - "$here/translations/quorvel_$language.ts" "$1" <<'EOF'
import sys, xml.etree.ElementTree as ET
ts, text = sys.argv[1], sys.argv[2]
try:
    for message in ET.parse(ts).iter('message'):
        if message.findtext('source') == text and message.findtext('translation'):
            text = message.findtext('translation')
            break
except OSError:
    pass
key = text[text.find('&') + 1].lower()
# a letter beyond ASCII by its X key symbol's number, which xdotool takes
print(key if key.isascii() else 'U%04X' % ord(key))
EOF
    }
    if [ "$language" = en ] || [ "$language" = reverse ]; then
        set -- "$@" LANGUAGE=en LANG=C.UTF-8 LC_ALL= LC_MESSAGES=
    else
        set -- "$@" LANGUAGE="$language" LANG="$language.UTF-8" LC_ALL= LC_MESSAGES=
    fi
    # "reverse": English laid out right to left, with Qt's -reverse
    [ "$language" = reverse ] && GAME_OPTIONS=-reverse
    game_menu=alt+$(access_key "&Game") preferences=$(access_key "Pre&ferences...")
    help_menu=alt+$(access_key "&Help") about=$(access_key "&About...")
    statistics=$(access_key "S&tatistics...")
    preset_full_soon "$size" "Symbols=true" "Sound=false" "Music=false"
    start_game HOME="$d/home" XDG_DOCUMENTS_DIR="$d/documents" "$@"
    focus_game
    sleep 1
    shot() {
        sleep 0.6
        screenshot "$out/$1.png" "$2"
    }
    shot 01-main "$GAME_WINDOW"
    press $game_menu
    w=$(new_dialog) && shot 02-game-menu "$w"
    press Escape Escape
    focus_game
    press F10
    setup=$(new_dialog) && shot 03-game-setup "$setup"
    press Tab space
    sleep 0.5
    w=$(xdotool search --all --onlyvisible --pid "$GAME_PID" --name '.*' | grep -v "^$GAME_WINDOW$" | grep -v "^$setup$" | head -n 1)
    [ -n "$w" ] && shot 04-save-scheme "$w"
    press Escape
    sleep 0.5
    press Escape
    sleep 0.5
    # a saved game that is no saved game: the error box
    echo "not a saved game" >"$d/bad.qvs"
    focus_game
    press ctrl+o
    w=$(new_dialog) && focus_window "$w"
    press ctrl+a
    type_text "$d/bad.qvs"
    press Return
    sleep 1
    w=$(new_dialog) && shot 05-error-box "$w"
    press Return
    sleep 0.5
    focus_game
    press $game_menu $preferences
    w=$(new_dialog) && shot 06-preferences "$w"
    press Escape
    sleep 0.5
    focus_game
    press F9
    w=$(new_dialog) && shot 07-best-results "$w"
    press Return
    sleep 0.5
    focus_game
    press $help_menu $about
    w=$(new_dialog) && shot 08-about "$w"
    press Return
    sleep 0.5
    focus_game
    press F1
    w=$(new_dialog) && shot 09-help "$w"
    xdotool windowclose "$w"
    sleep 0.5
    focus_game
    press ctrl+o
    w=$(new_dialog) && shot 10-load "$w"
    press Escape
    sleep 0.5
    focus_game
    press ctrl+s
    w=$(new_dialog) && shot 11-save "$w"
    press Escape
    sleep 0.5
    focus_game
    n=0
    while ! other_window >/dev/null && [ "$n" -lt 6 ]; do
        save_game "$d/board$n.qvs"
        saved_board "$d/board$n.qvs" >"$d/board$n"
        keyboard_move "$d/board$n" "$d/target$n"
        sleep 1
        n=$((n + 1))
    done
    w=$(new_dialog) && shot 12-game-over "$w"
    press Return
    sleep 0.5
    # the game that just ended, in the statistics
    focus_game
    press $game_menu $statistics
    w=$(new_dialog) && shot 13-statistics "$w"
    press Return
    sleep 0.5
    close_game
    finish
fi

folder=${1:?"usage: sh scripts/window-shots.sh FOLDER [SIZES] [THEMES] [LANGUAGES]"}
mkdir -p "$folder"
folder=$(cd "$folder" && pwd)
for size in ${2:-100 200 300}; do
    for theme in ${3:-light dark}; do
        for language in ${4:-en $(sed -e 's/#.*//' "$here/translations/LANGUAGES")}; do
            set_dir="$folder/$size-$theme-$language"
            sh "$0" --one "$set_dir" "$size" "$theme" "$language" >"$folder/$size-$theme-$language.log" 2>&1 ||
                echo "$size-$theme-$language: failed (see its log)" >&2
            montage "$set_dir"/*.png -tile 4x -geometry '+6+6' -background '#808080' "$folder/$size-$theme-$language.png" 2>/dev/null
            echo "$folder/$size-$theme-$language.png"
        done
    done
done

# SPDX-License-Identifier: GPL-3.0-or-later
# Shared pieces of the end-to-end cases: the real program on an X server of
# its own (Xvfb, the xcb platform), a fresh settings folder, its sound through
# SDL's disk driver into a file, driven with xdotool as a player drives it.
# Sourced by each case (POSIX sh). A case calls e2e_start first; everything
# it started is stopped when it exits. Exit status 77 means "skipped".
#
# Environment: QUORVEL (the program, required), E2E_WORK (where each case
# keeps its folder; a failed case's folder stays there for inspection).

set -u

E2E_NAME=$(basename "$0" .sh)${1:+_$1}
E2E_DIR=
XVFB_PID=
BUS_PID=
WM_PID=
GAME_PID=
GAME_WINDOW=
GAME_FILE=
# further copies of the program that a case started (stopped at the end too)
OTHER_PIDS=
E2E_FAILED=1

# The disk driver writes what the program opened: 16-bit little-endian
# stereo at 44.1 kHz, one buffer of 1024 frames (23 ms) every
# SDL_DISKAUDIODELAY milliseconds, which is real time unless set.
AUDIO_RATE=44100
AUDIO_FRAME_BYTES=4

note() {
    echo "[$E2E_NAME] $*"
}

fail() {
    echo "[$E2E_NAME] FAIL: $*" >&2
    exit 1
}

skip() {
    echo "[$E2E_NAME] SKIP: $*"
    E2E_FAILED=0
    exit 77
}

# Ends the case: "pass" on success.
finish() {
    E2E_FAILED=0
    note "pass"
    exit 0
}

e2e_cleanup() {
    # a child the program started and that is still there goes with it
    [ -n "$GAME_PID" ] && pkill -P "$GAME_PID" 2>/dev/null
    for pid in $GAME_PID $OTHER_PIDS $WM_PID $BUS_PID $XVFB_PID; do
        kill "$pid" 2>/dev/null
    done
    for pid in $GAME_PID $OTHER_PIDS $WM_PID $BUS_PID $XVFB_PID; do
        wait "$pid" 2>/dev/null
    done
    if [ -n "$E2E_DIR" ]; then
        if [ "$E2E_FAILED" = 0 ]; then
            rm -rf "$E2E_DIR"
        else
            echo "[$E2E_NAME] what the case left: $E2E_DIR" >&2
            [ -f "$E2E_DIR/game.log" ] && sed 's/^/  game: /' "$E2E_DIR/game.log" >&2
        fi
    fi
}

# wait_until SECONDS WHAT COMMAND...: runs COMMAND every 50 ms until it
# succeeds; fails the case with WHAT once SECONDS have passed.
wait_until() {
    _deadline=$(($(date +%s) + $1 + 1))
    _what=$2
    _limit=$1
    shift 2
    while ! "$@" >/dev/null 2>&1; do
        [ "$(date +%s)" -ge "$_deadline" ] && fail "gave up waiting ${_limit} s for $_what"
        sleep 0.05
    done
}

file_size() {
    if [ -f "$1" ]; then wc -c <"$1" | tr -d ' '; else echo 0; fi
}

file_at_least() {
    [ "$(file_size "$1")" -ge "$2" ]
}

# wait_for_file FILE SECONDS [BYTES]: until FILE exists with at least BYTES.
wait_for_file() {
    wait_until "$2" "$1 (${3:-1} bytes)" file_at_least "$1" "${3:-1}"
}

process_gone() {
    ! kill -0 "$1" 2>/dev/null
}

# e2e_case_dir: makes the case's folder E2E_DIR (with config and runtime
# folders in it) under E2E_WORK or TMPDIR.
e2e_case_dir() {
    _work=${E2E_WORK:-${TMPDIR:-/tmp}}
    mkdir -p "$_work" || fail "cannot make $_work"
    # only the last run of a case stays behind
    rm -rf "$_work/$E2E_NAME".??????
    E2E_DIR=$(mktemp -d "$_work/$E2E_NAME.XXXXXX") || fail "cannot make a folder in $_work"
    mkdir -p "$E2E_DIR/config" "$E2E_DIR/runtime"
    chmod 700 "$E2E_DIR/runtime"
}

# e2e_session_bus: starts a session bus of the case's own (BUS_PID) and
# exports its address.
e2e_session_bus() {
    dbus-daemon --session --nofork --nopidfile --print-address=3 \
        3>"$E2E_DIR/bus" >"$E2E_DIR/bus.log" 2>&1 &
    BUS_PID=$!
    wait_for_file "$E2E_DIR/bus" 10
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_DIR/bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# e2e_start: checks the tools, makes the case's folder, starts a session bus
# of its own and an X server on a display number that is free (the server
# picks it itself), with a screen of E2E_SCREEN pixels (1024x768 unless set).
#
# The session bus is there as on any desktop. Without one, both Qt and SDL
# try to start one, each forking from its own thread, and under the
# sanitizers such a child can hang before it runs anything, with the sound
# output waiting on it for ever.
e2e_start() {
    trap e2e_cleanup EXIT
    trap 'exit 1' INT TERM HUP
    for tool in Xvfb xdotool import compare sox od awk dbus-daemon; do
        command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (scripts/install-deps.sh)"
    done
    [ -n "${QUORVEL:-}" ] && [ -x "$QUORVEL" ] || fail "QUORVEL must name the built program"
    e2e_case_dir

    e2e_session_bus

    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1024x768}x24" -nolisten tcp -noreset \
        3>"$E2E_DIR/display" >"$E2E_DIR/xvfb.log" 2>&1 &
    XVFB_PID=$!
    wait_for_file "$E2E_DIR/display" 15
    DISPLAY=:$(tr -d ' \n' <"$E2E_DIR/display")
    export DISPLAY
    wait_until 10 "the X server" xdotool getdisplaygeometry
    note "X server on $DISPLAY"
}

# start_a11y_bus: the accessibility bus of this case's session, for the
# cases that read the game as a screen reader does; sets PYTHON. A machine
# without the bus launcher or pyatspi (a package build) skips, like the
# other cases' tools. Call after e2e_start.
start_a11y_bus() {
    _launcher=
    for _candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
        [ -x "$_candidate" ] && _launcher=$_candidate && break
    done
    PYTHON=/usr/bin/python3
    [ -n "$_launcher" ] || skip "at-spi-bus-launcher is not installed (scripts/install-deps.sh)"
    "$PYTHON" -c 'import pyatspi' 2>/dev/null || skip "pyatspi is missing (scripts/install-deps.sh)"
    "$_launcher" --launch-immediately >"$E2E_DIR/atspi.log" 2>&1 &
    OTHER_PIDS="$OTHER_PIDS $!"
    _tries=0
    while ! dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress |
        grep -q 'unix:'; do
        _tries=$((_tries + 1))
        [ "$_tries" -lt 100 ] || skip "the accessibility bus did not start: $(cat "$E2E_DIR/atspi.log")"
        sleep 0.1
    done
    note "accessibility bus up"
}

# start_wm: a window manager (openbox), for the cases that need one.
start_wm() {
    command -v openbox >/dev/null 2>&1 || skip "openbox is not installed (scripts/install-deps.sh)"
    command -v xprop >/dev/null 2>&1 || skip "xprop is not installed (scripts/install-deps.sh)"
    openbox --sm-disable >"$E2E_DIR/openbox.log" 2>&1 &
    WM_PID=$!
    wait_until 10 "openbox" wm_running
}
wm_running() {
    xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'
}

# settings_file: where the program keeps its settings in this case.
settings_file() {
    echo "$E2E_DIR/config/Bramwick/Quorvel.ini"
}

# preset_settings LINE...: writes program values (Key=Value) before the start.
preset_settings() {
    mkdir -p "$E2E_DIR/config/Bramwick"
    {
        echo "[General]"
        for line in "$@"; do echo "$line"; done
    } >"$(settings_file)"
}

# preset_full_soon SIZE [LINE...]: a 3 x 3 board with 8 balls in 8 colours
# that puts 5 balls a move, so that it fills up at the first move that makes
# no line, the window at SIZE per cent, further program values (Key=Value),
# and a table of best results for that setup (950, 420, 138).
preset_full_soon() {
    _size=$1
    shift
    preset_settings Size="$_size" BWidth=3 BHeight=3 NPut=5 NGet=3 NColors=8 InitBalls=8 "Setup Scheme=-1" "$@"
    cat >>"$(settings_file)" <<'INI'
[HS33538]
High Score0=950
HS Player0=Ann
High Score1=420
HS Player1=Bo
High Score2=138
HS Player2=Cy
INI
}

# start_game [NAME=VALUE...]: starts the program with a fresh settings folder
# and its sound going to $E2E_DIR/audio.raw, waits for its main window and
# sets GAME_WINDOW. Extra NAME=VALUE pairs go into its environment; Qt's own
# options in GAME_OPTIONS ("-reverse") and a saved game in GAME_FILE are
# named on its command line.
start_game() {
    AUDIO_FILE=$E2E_DIR/audio.raw
    env XDG_CONFIG_HOME="$E2E_DIR/config" XDG_DATA_HOME="$E2E_DIR/data" XDG_RUNTIME_DIR="$E2E_DIR/runtime" \
        QT_QPA_PLATFORM=xcb SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$AUDIO_FILE" "$@" \
        "$QUORVEL" ${GAME_OPTIONS:-} ${GAME_FILE:+"$GAME_FILE"} >"$E2E_DIR/game.log" 2>&1 &
    GAME_PID=$!
    GAME_WINDOW=$(timeout 20 xdotool search --sync --all --onlyvisible --pid "$GAME_PID" --name '^Quorvel$' | head -n 1)
    [ -n "$GAME_WINDOW" ] || fail "the main window did not appear"
    note "main window $GAME_WINDOW"
}

# focus_window ID: gives the window the keyboard focus. Without a window
# manager only the focus can be set (there is nobody to activate a window).
focus_window() {
    if [ -n "$WM_PID" ]; then
        xdotool windowactivate --sync "$1" || fail "cannot activate window $1"
    else
        xdotool windowfocus --sync "$1" || fail "cannot focus window $1"
    fi
}

focus_game() {
    focus_window "$GAME_WINDOW"
}

# press KEY...: keys as xdotool names them (Right, Return, space, ctrl+s),
# typed into whatever holds the focus.
press() {
    xdotool key --delay 60 "$@" || fail "xdotool key $*"
}

# type_text TEXT: types TEXT into whatever holds the focus.
type_text() {
    xdotool type --delay 20 "$1" || fail "xdotool type"
}

# click_at X Y: a left click at X, Y of the main window (its menu bar
# included; a window manager's frame is not).
click_at() {
    xdotool mousemove --window "$GAME_WINDOW" "$1" "$2" click 1 || fail "click at $1 $2"
}

# window_named PATTERN [SECONDS]: the id of a visible window of the program
# whose name matches PATTERN, once it is there.
window_named() {
    _id=$(timeout "${2:-10}" xdotool search --sync --all --onlyvisible --pid "$GAME_PID" --name "$1" | head -n 1)
    [ -n "$_id" ] || fail "no window named $1"
    echo "$_id"
}

# other_window: the id of a visible window of the program other than the
# main window (a dialog or a message box), if there is one; new_dialog
# [SECONDS] waits for one.
other_window() {
    for _id in $(xdotool search --all --onlyvisible --pid "$GAME_PID" --name '.*' 2>/dev/null); do
        [ "$_id" != "$GAME_WINDOW" ] && echo "$_id" && return 0
    done
    return 1
}
new_dialog() {
    wait_until "${1:-10}" "a dialog" other_window
    other_window
}

# save_game FILE: saves the game in progress through Ctrl+S and the file
# dialog, and waits for FILE to be written.
save_game() {
    focus_game
    press ctrl+s
    _dialog=$(new_dialog) || exit 1
    focus_window "$_dialog"
    press ctrl+a
    type_text "$1"
    press Return
    wait_for_file "$1" 10
    wait_until 10 "the save dialog to close" dialog_gone "$_dialog"
}
dialog_gone() {
    ! xdotool search --all --onlyvisible --pid "$GAME_PID" --name '.*' 2>/dev/null | grep -qx "$1"
}

# screenshot FILE [WINDOW]: the main window (or WINDOW) as a picture.
screenshot() {
    import -window "${2:-$GAME_WINDOW}" "$1" || fail "cannot take a screenshot"
}

# pictures_differ A B: whether two screenshots differ in any pixel.
pictures_differ() {
    _changed=$(compare -metric AE "$1" "$2" null: 2>&1)
    [ "${_changed%% *}" != 0 ]
}

# settled_screenshot FILE [WINDOW]: the main window (or WINDOW) once what it
# shows has stopped changing: two screenshots 0.3 s apart that are the same.
# A slow machine (or a sanitizer build) may paint what the last keys did some
# time after they were typed.
settled_screenshot() {
    _tries=0
    screenshot "$1" ${2:+"$2"}
    while :; do
        sleep 0.3
        screenshot "$1.next.png" ${2:+"$2"}
        if ! pictures_differ "$1" "$1.next.png"; then
            rm -f "$1.next.png"
            return 0
        fi
        mv "$1.next.png" "$1"
        _tries=$((_tries + 1))
        [ "$_tries" -lt 30 ] || fail "the window kept changing for 9 s"
    done
}

# repainted_screenshot FILE: pauses and resumes the game, which paints the
# whole window again, and takes its settled screenshot.
repainted_screenshot() {
    press F3
    sleep 0.3
    press F3
    settled_screenshot "$1"
}

# wait_until_up: until the program has opened its players and sounded the
# first game's Start effect, so that nothing of the start-up is still under
# way when a case begins to play. Sets FIRST_SOUND (find_first_sound).
wait_until_up() {
    wait_until 30 "the first game's Start effect" find_first_sound 33
}

# close_game: Exit through the program's own shortcut (Alt+F4 is also the
# Exit command's), so that it writes its settings, and waits for its end.
close_game() {
    focus_game
    press alt+F4
    wait_until 15 "the program to end" process_gone "$GAME_PID"
    wait "$GAME_PID" 2>/dev/null
    GAME_PID=
}

# audio_seconds: how much sound the program has written so far.
audio_seconds() {
    awk -v b="$(file_size "$AUDIO_FILE")" -v r="$AUDIO_RATE" -v f="$AUDIO_FRAME_BYTES" \
        'BEGIN { printf "%.3f\n", b / f / r }'
}

# wait_for_audio SECONDS LIMIT: until the output holds SECONDS of sound.
wait_for_audio() {
    wait_for_file "$AUDIO_FILE" "$2" "$(awk -v s="$1" -v r="$AUDIO_RATE" -v f="$AUDIO_FRAME_BYTES" \
        'BEGIN { printf "%d\n", s * r * f }')"
}

# audio_rms_db FROM LENGTH: RMS level of both channels from FROM seconds for
# LENGTH seconds, in dBFS ("-inf" for digital silence).
audio_rms_db() {
    sox -t raw -r "$AUDIO_RATE" -e signed-integer -b 16 -c 2 -L "$AUDIO_FILE" -n trim "$1" "$2" stat 2>&1 |
        awk '/^RMS +amplitude/ { if ($3 > 0) printf "%.1f\n", 20 * log($3) / log(10); else print "-inf" }'
}

# audio_left_samples FROM LENGTH: the left channel from FROM seconds for
# LENGTH seconds, one sample a line.
audio_left_samples() {
    _skip=$(awk -v s="$1" -v r="$AUDIO_RATE" 'BEGIN { printf "%d\n", s * r }')
    _count=$(awk -v s="$2" -v r="$AUDIO_RATE" 'BEGIN { printf "%d\n", s * r }')
    od -An -v -td2 -w4 -j "$((_skip * AUDIO_FRAME_BYTES))" -N "$((_count * AUDIO_FRAME_BYTES))" "$AUDIO_FILE" |
        awk '{ print $1 }'
}

# find_first_sound THRESHOLD: succeeds once the left channel has risen above
# THRESHOLD (a sample value) and sets FIRST_SOUND to that moment, in seconds
# from the start of the output. Each call reads only what was written since
# the last, so that waiting on it stays cheap while the output grows.
FIRST_SOUND=
SCANNED_BYTES=0
find_first_sound() {
    [ -n "$FIRST_SOUND" ] && return 0
    _size=$(($(file_size "$AUDIO_FILE") / AUDIO_FRAME_BYTES * AUDIO_FRAME_BYTES))
    [ "$_size" -gt "$SCANNED_BYTES" ] || return 1
    _frame=$(od -An -v -td2 -w4 -j "$SCANNED_BYTES" -N "$((_size - SCANNED_BYTES))" "$AUDIO_FILE" |
        awk -v t="$1" '{ s = $1 < 0 ? -$1 : $1; if (s > t) { print NR - 1; exit } }')
    if [ -n "$_frame" ]; then
        FIRST_SOUND=$(awk -v b="$SCANNED_BYTES" -v n="$_frame" -v r="$AUDIO_RATE" -v f="$AUDIO_FRAME_BYTES" \
            'BEGIN { printf "%.4f\n", (b / f + n) / r }')
        return 0
    fi
    SCANNED_BYTES=$_size
    return 1
}

# longest_quiet_ms THRESHOLD FROM LENGTH: the longest run of the left channel
# no louder than THRESHOLD within the span, in milliseconds.
longest_quiet_ms() {
    audio_left_samples "$2" "$3" |
        awk -v t="$1" -v r="$AUDIO_RATE" '{ s = $1 < 0 ? -$1 : $1; run = s <= t ? run + 1 : 0; if (run > longest) longest = run }
            END { printf "%.1f\n", longest * 1000 / r }'
}

# A saved game's board, row by row, one line each (CR removed).
saved_board() {
    tr -d '\r' <"$1" | awk 'NR == 4 { h = $0 } NR >= 8 && NR < 8 + h'
}

# keyboard_move BOARDFILE OUTFILE: plays one move with the keyboard alone,
# into whatever holds the focus: the cursor goes to a ball that has a free
# cell beside it (ctrl+Home, then arrows), Return selects it, an arrow and
# Space move it there. Writes "column row colour" of the cell the ball goes
# to into OUTFILE.
keyboard_move() {
    _plan=$(awk '
        { for (c = 1; c <= length($0); ++c) cell[c - 1, NR - 1] = substr($0, c, 1); w = length($0); h = NR }
        END {
            for (r = 0; r < h; ++r) for (c = 0; c < w; ++c) {
                if (cell[c, r] == 0) continue
                if (c + 1 < w && cell[c + 1, r] == 0) { print c, r, "Right", c + 1, r, cell[c, r]; exit }
                if (c > 0 && cell[c - 1, r] == 0) { print c, r, "Left", c - 1, r, cell[c, r]; exit }
                if (r + 1 < h && cell[c, r + 1] == 0) { print c, r, "Down", c, r + 1, cell[c, r]; exit }
                if (r > 0 && cell[c, r - 1] == 0) { print c, r, "Up", c, r - 1, cell[c, r]; exit }
            }
        }' "$1")
    [ -n "$_plan" ] || fail "no ball with a free neighbour on the board"
    set -- $_plan "$2"
    note "moving the ball of colour $6 at column $1, row $2: $3"
    press ctrl+Home
    _i=0; while [ "$_i" -lt "$1" ]; do press Right; _i=$((_i + 1)); done
    _i=0; while [ "$_i" -lt "$2" ]; do press Down; _i=$((_i + 1)); done
    press Return "$3" space
    echo "$4 $5 $6" >"$7"
}

# ball_at BOARDFILE COLUMN ROW: the colour code at a cell of a saved board.
ball_at() {
    awk -v c="$2" -v r="$3" 'NR == r + 1 { print substr($0, c + 1, 1) }' "$1"
}

# check_moved BOARDFILE TARGETFILE WHAT: the board shows the ball where
# keyboard_move sent it.
check_moved() {
    set -- "$1" $(cat "$2") "$3"
    [ "$(ball_at "$1" "$2" "$3")" = "$4" ] ||
        fail "$5: the ball did not reach column $2, row $3 (the board: $(tr '\n' ' ' <"$1"))"
}

# board_origin: sets BOARD_X and BOARD_Y, where the first cell of a 9 x 9
# board at the window's own size (Size 100) begins in the window: the board
# view (192 pixels) sits centred in its 219-pixel area below the menu bar,
# its cells 2 pixels inside its border and 21 pixels apart.
board_origin() {
    _height=$(xdotool getwindowgeometry "$GAME_WINDOW" | awk '/Geometry/ { split($2, s, "x"); print s[2] }')
    BOARD_X=$(((219 - 192) / 2 + 2))
    BOARD_Y=$((_height - 219 + (219 - 192) / 2 + 2))
}

# cell_box COLUMN ROW: the cell's 20 x 20 pixels in a screenshot of the main
# window, as ImageMagick's crop geometry.
cell_box() {
    echo "20x20+$((BOARD_X + 21 * $1))+$((BOARD_Y + 21 * $2))"
}

# click_cell COLUMN ROW [BUTTON]: a click in the middle of a cell.
click_cell() {
    xdotool mousemove --window "$GAME_WINDOW" $((BOARD_X + 21 * $1 + 10)) $((BOARD_Y + 21 * $2 + 10)) \
        click "${3:-1}" || fail "click on cell $1 $2"
}

# count_colour PICTURE GEOMETRY COLOUR FUZZ: how many pixels within the
# crop GEOMETRY of PICTURE have COLOUR, give or take FUZZ ("0%" for exactly).
count_colour() {
    convert "$1" -crop "$2" +repage -alpha off -fuzz "$4" -fill white +opaque "$3" \
        -fill black -opaque "$3" -negate -format '%[fx:round(mean*w*h)]' info:
}

# empty_cell BOARDFILE: "column row" of an empty cell, searched from the
# bottom-right corner.
empty_cell() {
    awk '{ row[NR - 1] = $0; h = NR }
        END { for (r = h - 1; r >= 0; --r) for (c = length(row[r]); c >= 1; --c)
            if (substr(row[r], c, 1) == "0") { print c - 1, r; exit } }' "$1"
}

# keep_pictures: with E2E_KEEP set, the case's screenshots are copied there
# for a person to look at.
keep_pictures() {
    [ -n "${E2E_KEEP:-}" ] || return 0
    mkdir -p "$E2E_KEEP" && for _p in "$E2E_DIR"/*.png; do
        [ -f "$_p" ] && cp "$_p" "$E2E_KEEP/${E2E_NAME}_$(basename "$_p")"
    done
    return 0
}

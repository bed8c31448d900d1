# SPDX-License-Identifier: GPL-3.0-or-later
# Orca on a case's own session: its own speech server, whose output module
# writes each utterance Orca sends it to a file, one a line (no sound card:
# the server opens one all the same, through libao, on ALSA's null
# device), and Orca started with a settings folder of its own. Sourced after
# lib.sh by the cases and measures that listen to Orca; call start_speech
# after e2e_start. Skips when Orca, the speech server, the accessibility
# bus or pyatspi is missing (a package build's dependencies leave them out).

# start_speech: the accessibility bus and the speech server; sets SPOKEN
# (the file of utterances), SPEECH_HOME and PYTHON
start_speech() {
    for _tool in orca speech-dispatcher; do
        command -v "$_tool" >/dev/null 2>&1 || skip "$_tool is not installed (scripts/install-deps.sh)"
    done
    [ -x /usr/lib/speech-dispatcher-modules/sd_generic ] || skip "the speech server's generic module is missing"
    start_a11y_bus
    SPEECH_HOME=$E2E_DIR/home
    SPOKEN=$E2E_DIR/spoken.txt
    SPEECH_SOCKET=$E2E_DIR/runtime/speechd.sock
    mkdir -p "$SPEECH_HOME/speech-dispatcher/modules" "$SPEECH_HOME/orca"
    printf 'pcm.!default { type null }\n' >"$SPEECH_HOME/.asoundrc"
    : >"$SPOKEN"
    cat >"$SPEECH_HOME/speech-dispatcher/speechd.conf" <<CONF
AddModule "generic" "sd_generic" "generic.conf"
DefaultModule generic
AudioOutputMethod "libao"
CONF
    # one line for each text Orca sends, not one for each of its sentences
    cat >"$SPEECH_HOME/speech-dispatcher/modules/generic.conf" <<CONF
GenericExecuteSynth "printf '%s\\\\n' \\"\$DATA\\" >> $SPOKEN"
GenericMaxChunkLength 100000
GenericDelimiters "^"
AddVoice "en" "MALE1" "generic"
GenericLanguage "en" "en" "utf-8"
CONF
    env HOME="$SPEECH_HOME" speech-dispatcher --run-single --timeout 0 \
        --config-dir "$SPEECH_HOME/speech-dispatcher" --communication-method unix_socket \
        --socket-path "$SPEECH_SOCKET" --log-dir "$E2E_DIR" >"$E2E_DIR/speechd.log" 2>&1 &
    OTHER_PIDS="$OTHER_PIDS $!"
    wait_until 10 "the speech server" test -S "$SPEECH_SOCKET"
}

# cell_prefs FOLDER: Orca's settings that read a cell at a time in tables
# (its "speak cell") instead of the whole row
cell_prefs() {
    mkdir -p "$1"
    cat >"$1/user-settings.conf" <<'JSON'
{"general": {"readFullRowInGUITable": false, "firstStart": false},
 "pronunciations": {}, "keybindings": {},
 "profiles": {"default": {"profile": ["Default", "default"], "readFullRowInGUITable": false}}}
JSON
}

# start_orca PREFS [OPTION...]: Orca with its settings in the folder PREFS,
# until it has said its first words; sets ORCA_PID. Orca refuses to start
# beside another Orca of the same user, even on another session: the cases
# and measures that run it must not run at once.
start_orca() {
    _prefs=$1
    shift
    _from=$(wc -l <"$SPOKEN")
    env HOME="$SPEECH_HOME" XDG_CONFIG_HOME="$SPEECH_HOME" SPEECHD_ADDRESS="unix_socket:$SPEECH_SOCKET" \
        orca --user-prefs="$_prefs" "$@" >>"$E2E_DIR/orca.log" 2>&1 &
    ORCA_PID=$!
    OTHER_PIDS="$OTHER_PIDS $ORCA_PID"
    _deadline=$(($(date +%s) + 90))
    while [ "$(wc -l <"$SPOKEN")" -le "$_from" ]; do
        kill -0 "$ORCA_PID" 2>/dev/null || fail "Orca ended at its start: $(tail -n 2 "$E2E_DIR/orca.log")"
        [ "$(date +%s)" -lt "$_deadline" ] || fail "gave up waiting 90 s for Orca to start"
        sleep 0.1
    done
}

# stop_orca: ends Orca, which may hang on its way out once the program it
# read has gone: after 10 s it is killed
stop_orca() {
    kill "$ORCA_PID" 2>/dev/null
    (sleep 10 && kill -9 "$ORCA_PID" 2>/dev/null) &
    _killer=$!
    wait "$ORCA_PID" 2>/dev/null
    kill "$_killer" 2>/dev/null
    wait "$_killer" 2>/dev/null
}

# said_since LINE: what was said after the first LINE lines of the file, one
# utterance a line, without the full stops Orca adds
said_since() {
    tail -n +"$(($1 + 1))" "$SPOKEN" | sed 's/^ *//; s/[. ]*$//' | grep -v '^$'
}
# settle: until nothing new has been said for a second (at most 15 s)
settle() {
    _tries=0
    _last=-1
    while :; do
        _now=$(wc -l <"$SPOKEN")
        [ "$_now" = "$_last" ] && return 0
        _last=$_now
        _tries=$((_tries + 1))
        [ "$_tries" -lt 15 ] || fail "Orca kept speaking for 15 s: $(tail -n 5 "$SPOKEN")"
        sleep 1
    done
}
# hear KEY...: presses the keys, waits until Orca has said something and
# finished, and sets HEARD to what it said, one utterance a line
hear() {
    settle
    _from=$(wc -l <"$SPOKEN")
    press "$@"
    wait_until 40 "Orca to speak after $*" sh -c "[ \$(wc -l <'$SPOKEN') -gt $_from ]"
    settle
    HEARD=$(said_since "$_from")
    note "$* -> $(echo "$HEARD" | tr '\n' '|')"
}
heard_line() {
    echo "$HEARD" | grep -qx "$1"
}

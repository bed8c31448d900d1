#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# How long a turn takes to hear: the texts a screen reader says during each
# turn of a game, spoken by espeak-ng at its own default rate (175 words a
# minute, which is where Orca's default rate puts it), the seconds of audio
# summed per turn and the median over the turns printed.
#
# The turns come from the end-to-end accessible game run to measure:
#   E2E_MEASURE=20 E2E_KEEP=/tmp/keep ctest -R '^e2e_accessible_game$'
#   bench/speech_time.py /tmp/keep/accessible_game_spoken.txt
# A turn is the keys a player presses without the overview keys: the arrow
# keys from where the cursor is to the ball (each reading the cell it
# reaches, or in row mode the whole row on Up and Down), Enter, the arrows
# to the free cell, Enter. Now, a cell reached by an arrow names only what
# the step changed: its column after Left or Right, its row after Up or
# Down. The same keys are measured with the cells' names
# and the messages of the game before (the cell "red ball", "New balls:
# green at column 1, row 5; ...", read with their colons and semicolons as
# a screen reader reads them) and as they are now; and a third way, the
# cells reached with G and their names typed instead of the arrows (the
# screen reader's echo of the typed keys left out, as it is of the arrows).
# The messages alone are measured too. What Orca says on each of these keys,
# in row mode and a cell at a time, is what e2e_orca_speech hears Orca say.
import os
import re
import statistics
import subprocess
import sys
import tempfile
import wave

COLOURS = ["", "black", "blue", "green", "violet", "red", "brown", "grey", "orange"]


def place(col, row):
    return "%s%d" % (chr(ord("A") + col), row + 1)


def old_cell(board, col, row):
    code = board[row][col]
    return "%s ball" % COLOURS[code] if code else "empty"


def new_cell(board, col, row):
    code = board[row][col]
    return "%s %s" % (COLOURS[code], place(col, row)) if code else place(col, row)


def stepped_cell(board, col, row, kind):
    """The cursor's cell after an arrow key: a step across names its column
    alone ("red D", "D"), a step up or down its row alone ("red 5", "5")."""
    code = board[row][col]
    where = chr(ord("A") + col) if kind == "across" else "%d" % (row + 1)
    return "%s %s" % (COLOURS[code], where) if code else where


def beside_cursor(board, col, row):
    """A cell of the cursor's row other than the cursor's: a ball with its
    column alone, a free cell nothing."""
    code = board[row][col]
    return "%s %s" % (COLOURS[code], chr(ord("A") + col)) if code else ""


def row_reading(board, cursor_col, row, name, stepped=False):
    """The row as a screen reader reads it out whole when the cursor comes
    into it: every cell's name in turn. The cells of the game now leave the
    row out beside the cursor, so that the row's number is said once, and
    after an arrow key the cursor's own cell its column too."""
    width = len(board[0])
    if name is old_cell:
        return " ".join(old_cell(board, c, row) for c in range(width))
    cursor = stepped_cell(board, cursor_col, row, "down") if stepped else new_cell(board, cursor_col, row)
    names = (cursor if c == cursor_col else beside_cursor(board, c, row) for c in range(width))
    return " ".join(n for n in names if n)


def old_place(name):
    return "column %d, row %s" % (ord(name[0]) - ord("A") + 1, name[1:])


def old_message(message):
    """The same turn as the game said it before."""
    body = re.sub(r" Next[\w ]*\.$", "", message)
    scored = re.match(r"^(\d+) points?, (\w+) lines? (.*)\.$", body)
    if scored:
        lines = scored.group(3).count(" and ") + 1
        what = "%d lines of %s" % (lines, scored.group(2)) if lines > 1 else "a line of %s" % scored.group(2)
        return "%s points: %s." % (scored.group(1), what)
    new = re.match(r"^New (.*)\.$", body)
    put = []
    for colour, name, closed in re.findall(r"(\w+) ([A-J]\d+)( closed line .+?, removed, no points)?(?:, |$)",
                                           new.group(1)):
        # a ball that closed a line had gone again: the game did not say it
        if not closed:
            put.append("%s at %s" % (colour, old_place(name)))
    return "New balls: %s." % "; ".join(put) if put else ""


def read_aloud(text):
    # a screen reader says these signs by name
    return text.replace(":", " colon ").replace(";", " semicolon ")


def path(fc, fr, tc, tr):
    """The arrow keys from (fc, fr) to (tc, tr): across first, then up or down."""
    keys = []
    while fc != tc:
        fc += 1 if tc > fc else -1
        keys.append(("across", fc, fr))
    while fr != tr:
        fr += 1 if tr > fr else -1
        keys.append(("down", fc, fr))
    return keys


def arrows(board, keys, name, row_mode):
    said = []
    for kind, col, row in keys:
        if name is old_cell:
            if row_mode and kind == "down":
                said.append(row_reading(board, col, row, name))
            else:
                said.append(name(board, col, row))
        elif row_mode and kind == "down":
            said.append(row_reading(board, col, row, name, stepped=True))
        else:
            said.append(stepped_cell(board, col, row, kind))
    return said


def seconds(texts, workdir):
    total = 0.0
    for i, text in enumerate(t for t in texts if t.strip()):
        out = os.path.join(workdir, "%d.wav" % i)
        subprocess.run(["espeak-ng", "-v", "en", "-w", out, text], check=True)
        with wave.open(out) as w:
            total += w.getnframes() / w.getframerate()
    return total


def main():
    records = [line.rstrip("\n").split("\t", 1) for line in open(sys.argv[1])]
    turns = []
    cursor = (0, 0)
    for i, (kind, text) in enumerate(records):
        if kind != "turn":
            continue
        fc, fr, tc, tr, drawn = text.split(" ")
        fc, fr, tc, tr = int(fc), int(fr), int(tc), int(tr)
        board = [[int(ch) for ch in line] for line in drawn.split("/")]
        selected = records[i + 1][1]
        message = records[i + 2][1] if records[i + 2][0] == "move" else ""
        moved = [line[:] for line in board]
        moved[tr][tc] = moved[fr][fc]
        moved[fr][fc] = 0
        turns.append((board, moved, cursor, (fc, fr), (tc, tr), selected, message))
        cursor = (tc, tr)
    ways = {}
    with tempfile.TemporaryDirectory() as workdir:
        for board, moved, cur, src, dst, selected, message in turns:
            to_ball = path(cur[0], cur[1], src[0], src[1])
            to_cell = path(src[0], src[1], dst[0], dst[1])
            old_selected = "%s selected." % old_cell(board, src[0], src[1])
            for row_mode in (False, True):
                mode = "row mode" if row_mode else "cell mode"
                before = (arrows(board, to_ball, old_cell, row_mode) + [old_selected]
                          + arrows(board, to_cell, old_cell, row_mode) + [read_aloud(old_message(message))])
                after = (arrows(board, to_ball, new_cell, row_mode) + [selected]
                         + arrows(board, to_cell, new_cell, row_mode) + [message])
                ways.setdefault(("before", mode), []).append(seconds(before, workdir))
                ways.setdefault(("now", mode), []).append(seconds(after, workdir))
            jump = [new_cell(board, *src), selected, new_cell(board, *dst), message]
            ways.setdefault(("now", "G, cells"), []).append(seconds(jump, workdir))
            # in row mode the screen reader reads the whole row the cursor
            # lands in when the row changes
            def reached(b, cell, row_before):
                if cell[1] == row_before:
                    return new_cell(b, *cell)
                return row_reading(b, cell[0], cell[1], new_cell)

            jump_rows = [reached(board, src, cur[1]), selected, reached(board, dst, src[1]), message]
            ways.setdefault(("now", "G, rows"), []).append(seconds(jump_rows, workdir))
            ways.setdefault(("before", "messages"), []).append(
                seconds([old_selected, read_aloud(old_message(message))], workdir))
            ways.setdefault(("now", "messages"), []).append(seconds([selected, message], workdir))
    print("%d turns, seconds of speech per turn at espeak-ng's default rate" % len(turns))
    for (when, mode), figures in sorted(ways.items()):
        print("  %-6s %-9s median %5.1f s, mean %5.1f s" % (when, mode, statistics.median(figures),
                                                            statistics.mean(figures)))


if __name__ == "__main__":
    main()

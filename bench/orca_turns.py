#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A game's turns played with the keyboard alone while Orca speaks, as a
# blind player plays them: the arrows from the cursor to a ball (across,
# then up or down), Enter, the arrows to a free cell the ball can reach,
# Enter. After every key it waits until Orca has finished, and keeps what
# Orca said on that key: what Orca says is written by its speech server to
# a file, one utterance a line (bench/orca_turns.sh sets that up).
#
#   orca_turns.py play PID SPOKEN RECORD TURNS [EXTRA]
#       plays TURNS turns of the game whose process is PID, writing each
#       key and what was said on it to RECORD (one JSON object a line);
#       with EXTRA, the keys of EXTRA (one "label key key..." a line, a
#       "type:TEXT" typing TEXT) are pressed after the turns and what they
#       said kept the same way.
#   orca_turns.py show RECORD
#       the record as it was heard, turn by turn.
#   orca_turns.py time RECORD...
#       the seconds of speech per turn of each record, with espeak-ng at its
#       default rate (175 words a minute, Orca's default rate), as
#       bench/speech_time.py times a text (colons and semicolons said by
#       name, as Orca's default punctuation level has them said); the
#       median and the keys per turn.
#
# With ORCA_WAY=goto the cursor goes to the ball and to the cell with G and
# the cell's name instead of the arrows.
#
# The ball and the cell are read from the board's cells over the
# accessibility bus (which makes Orca say nothing); the move chosen is the
# one that makes the longest line of the ball's colour, the fewest keys
# breaking a tie, so that the same board gives the same keys on every
# version of the game.
import json
import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
# the way to the ball and to the cell: "arrows", or "goto" (G and the cell's name)
WAY = os.environ.get("ORCA_WAY", "arrows")
ROWS = 9
sys.path.insert(0, os.path.join(HERE, "..", "tests", "e2e"))

# the colours as the cells name them, and a letter for each in the record
COLOURS = {"black": "k", "blue": "b", "green": "g", "violet": "v", "red": "r", "brown": "n", "grey": "y",
           "gray": "y", "orange": "o"}


def spoken_lines(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return [line.rstrip("\n") for line in f]


def settle(path, quiet=1.5, limit=40.0):
    """Until nothing new has been said for quiet seconds."""
    deadline = time.time() + limit
    last = len(spoken_lines(path))
    while time.time() < deadline:
        time.sleep(quiet)
        now = len(spoken_lines(path))
        if now == last:
            return
        last = now


def press(path, key, first_words=10.0):
    """Presses key (or types the text after "type:"), waits for Orca to
    begin (at most first_words seconds) and to finish; what it said, one
    utterance an item."""
    before = len(spoken_lines(path))
    if key.startswith("type:"):
        subprocess.run(["xdotool", "type", "--delay", "40", key[5:]], check=True)
    else:
        subprocess.run(["xdotool", "key", key], check=True)
    deadline = time.time() + first_words
    while len(spoken_lines(path)) == before and time.time() < deadline:
        time.sleep(0.1)
    settle(path)
    return [line.strip() for line in spoken_lines(path)[before:] if line.strip()]


def board_and_cursor(pid):
    import pyatspi
    from atspi_bus import descendants, find_app, wait_for

    app = wait_for("the game on the bus", 30, lambda: find_app(pid))
    table = None
    for window in (app.getChildAtIndex(i) for i in range(app.childCount)):
        if window is not None and window.getRole() == pyatspi.ROLE_FRAME:
            for node in descendants(window):
                if node.getRole() == pyatspi.ROLE_TABLE:
                    table = node.queryTable()
                    break
        if table:
            break
    if table is None:
        return None, None
    board, cursor = [], None
    for row in range(table.nRows):
        line = []
        for col in range(table.nColumns):
            cell = table.getAccessibleAt(row, col)
            words = (cell.name or "").split()
            line.append(words[0] if words and words[0] in COLOURS else "")
            if cell.getState().contains(pyatspi.STATE_FOCUSED):
                cursor = (col, row)
        board.append(line)
    return board, cursor


def reachable(board, col, row):
    """The free cells a ball at (col, row) can be moved to."""
    rows, cols = len(board), len(board[0])
    seen, todo = {(col, row)}, [(col, row)]
    while todo:
        c, r = todo.pop()
        for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            n = (c + dc, r + dr)
            if 0 <= n[0] < cols and 0 <= n[1] < rows and n not in seen and not board[n[1]][n[0]]:
                seen.add(n)
                todo.append(n)
    seen.discard((col, row))
    return seen


def longest_line(board, col, row, colour):
    rows, cols = len(board), len(board[0])
    best = 1
    for dc, dr in ((1, 0), (0, 1), (1, 1), (1, -1)):
        run = 1
        for sign in (1, -1):
            c, r = col + sign * dc, row + sign * dr
            while 0 <= c < cols and 0 <= r < rows and board[r][c] == colour:
                run += 1
                c, r = c + sign * dc, r + sign * dr
        best = max(best, run)
    return best


def arrows(fc, fr, tc, tr):
    keys = []
    keys += ["Right" if tc > fc else "Left"] * abs(tc - fc)
    keys += ["Down" if tr > fr else "Up"] * abs(tr - fr)
    return keys


def goto(fc, fr, tc, tr):
    """The keys that take the cursor to a cell by its name: G, the column's
    letter, the row's number (and Enter after a 1 that could begin a 10)."""
    if (fc, fr) == (tc, tr):
        return []
    keys = ["g", chr(ord("a") + tc)] + list(str(tr + 1))
    return keys + (["Return"] if tr == 0 and ROWS >= 10 else [])


def choose(board, cursor):
    best = None
    for r, line in enumerate(board):
        for c, colour in enumerate(line):
            if not colour:
                continue
            moved = [l[:] for l in board]
            moved[r][c] = ""
            for dc, dr in sorted(reachable(board, c, r), key=lambda cell: (cell[1], cell[0])):
                keys = len(arrows(cursor[0], cursor[1], c, r)) + len(arrows(c, r, dc, dr))
                value = (-longest_line(moved, dc, dr, colour), keys, r, c, dr, dc)
                if best is None or value < best[0]:
                    best = (value, (c, r), (dc, dr))
    return None if best is None else (best[1], best[2])


def play(pid, spoken, record, turns, extra):
    out = open(record, "w", encoding="utf-8")

    def keep(**entry):
        out.write(json.dumps(entry) + "\n")
        out.flush()

    settle(spoken)
    for turn in range(turns):
        board, cursor = board_and_cursor(int(pid))
        if board is None or cursor is None:
            keep(turn=turn, note="no board or no focused cell: the game is over or the board lost the focus")
            break
        move = choose(board, cursor)
        if move is None:
            keep(turn=turn, note="no move")
            break
        (bc, br), (dc, dr) = move
        global ROWS
        ROWS = len(board)
        keep(turn=turn, board=["".join(COLOURS[colour] if colour else "." for colour in line) for line in board],
             cursor=cursor, ball=[bc, br], to=[dc, dr])
        way = goto if WAY == "goto" else arrows
        for key in way(cursor[0], cursor[1], bc, br) + ["Return"] + way(bc, br, dc, dr) + ["Return"]:
            keep(turn=turn, key=key, said=press(spoken, key))
    if extra:
        for line in open(extra, encoding="utf-8"):
            if not line.strip() or line.startswith("#"):
                continue
            label, *keys = line.split()
            for key in keys:
                keep(turn=label, key=key, said=press(spoken, key, first_words=5.0))
    out.close()


def time_records(records):
    from speech_time import read_aloud, seconds

    with tempfile.TemporaryDirectory() as workdir:
        for record in records:
            turns = {}
            for line in open(record, encoding="utf-8"):
                entry = json.loads(line)
                if "key" in entry and isinstance(entry["turn"], int):
                    turns.setdefault(entry["turn"], []).append(entry)
            if not turns:
                print("%s: no turns" % record)
                continue
            # Orca's punctuation level has colons and semicolons said by name
            figures = [seconds([read_aloud(s) for k in keys for s in k["said"]], workdir)
                       for keys in turns.values()]
            keys = [len(k) for k in turns.values()]
            utterances = [sum(len(k["said"]) for k in keys) for keys in turns.values()]
            print("%s: %d turns, median %.1f s of speech a turn (mean %.1f), median %d keys, %d utterances" % (
                record, len(figures), statistics.median(figures), statistics.mean(figures),
                statistics.median(keys), statistics.median(utterances)))


def show(record):
    """A record as it was heard: each turn's board, then each key and what
    Orca said on it."""
    for line in open(record, encoding="utf-8"):
        entry = json.loads(line)
        if "board" in entry:
            print("turn %d: %s, cursor %s, ball %s to %s" % (entry["turn"], " / ".join(entry["board"]),
                                                           entry["cursor"], entry["ball"], entry["to"]))
        elif "key" in entry:
            print("  %s: %s" % (entry["key"], " | ".join(entry["said"])))
        else:
            print("  (%s)" % entry.get("note"))


def main():
    if sys.argv[1] == "play":
        play(sys.argv[2], sys.argv[3], sys.argv[4], int(sys.argv[5]), sys.argv[6] if len(sys.argv) > 6 else None)
    elif sys.argv[1] == "show":
        show(sys.argv[2])
    elif sys.argv[1] == "time":
        sys.path.insert(0, HERE)
        time_records(sys.argv[2:])
    else:
        sys.exit("usage: orca_turns.py play PID SPOKEN RECORD TURNS [EXTRA] | time RECORD... | show RECORD")


main()

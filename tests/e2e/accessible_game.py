# SPDX-License-Identifier: GPL-3.0-or-later
# A whole game played through the accessibility bus alone, as a screen
# reader's user plays it: the board is read from the table's cells, a move
# is chosen from that reading, the cells' press actions carry it out, and
# the score is read from the named score object. After every move the game
# is saved with the keyboard (Ctrl+S), and the saved file must hold exactly
# the board and the score that were read. At the end every dialog is opened
# and every control in it that takes the focus must have a name.
#
# Arguments: the program's process id, its main window (X id), a folder to
# save into. Exit status 0 when all holds, 1 with a message otherwise.
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PID = int(sys.argv[1])
MAIN_WINDOW = sys.argv[2]
WORK = sys.argv[3]

COLOURS = {"black": 1, "blue": 2, "green": 3, "violet": 4, "red": 5, "brown": 6, "grey": 7, "orange": 8}
SCORE_NAME = re.compile(r"^Score: (-?\d+)$")


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def note(message):
    print(message, flush=True)


def wait_for(what, seconds, probe):
    deadline = time.time() + seconds
    while True:
        try:
            found = probe()
        except Exception:  # an object that went away while it was read
            found = None
        if found:
            return found
        if time.time() > deadline:
            fail("gave up waiting %d s for %s" % (seconds, what))
        time.sleep(0.1)


def xdotool(*args):
    return subprocess.run(("xdotool",) + args, check=True, capture_output=True, text=True).stdout


def find_app():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == PID:
            return app
    return None


def descendants(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from descendants(child)


def windows(app):
    return [app.getChildAtIndex(i) for i in range(app.childCount) if app.getChildAtIndex(i) is not None]


def showing(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def main_frame(app):
    for w in windows(app):
        if w.getRole() == pyatspi.ROLE_FRAME and w.name == "Quorvel":
            return w
    return None


def board_table(frame):
    for node in descendants(frame):
        if node.getRole() == pyatspi.ROLE_TABLE:
            return node
    return None


def score_object(frame):
    for node in descendants(frame):
        if SCORE_NAME.match(node.name or ""):
            return node
    return None


def read_board(table):
    """The board as the cells name it: rows of colour codes, 0 for empty."""
    t = table.queryTable()
    board = []
    for row in range(t.nRows):
        line = []
        for col in range(t.nColumns):
            cell = t.getAccessibleAt(row, col)
            name = cell.name
            if name == "empty":
                line.append(0)
            elif name.endswith(" ball") and name[:-5] in COLOURS:
                line.append(COLOURS[name[:-5]])
            else:
                fail("cell at column %d, row %d is named '%s'" % (col, row, name))
        board.append(line)
    return board


def read_score(node):
    match = SCORE_NAME.match(node.name or "")
    if not match:
        fail("the score object is named '%s'" % node.name)
    return int(match.group(1))


def press(table, col, row):
    cell = table.queryTable().getAccessibleAt(row, col)
    action = cell.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            action.doAction(i)
            return
    fail("the cell at column %d, row %d has no press action" % (col, row))


def selected_cell(table):
    t = table.queryTable()
    for row in range(t.nRows):
        for col in range(t.nColumns):
            if t.getAccessibleAt(row, col).getState().contains(pyatspi.STATE_SELECTED):
                return (col, row)
    return None


def reachable(board, start):
    """The empty cells a ball at start can walk to."""
    h, w = len(board), len(board[0])
    seen, todo = set(), [start]
    while todo:
        c, r = todo.pop()
        for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            n = (c + dc, r + dr)
            if 0 <= n[0] < w and 0 <= n[1] < h and n not in seen and board[n[1]][n[0]] == 0:
                seen.add(n)
                todo.append(n)
    return seen


def longest_run(board, col, row, colour, skip):
    """The longest row, column or diagonal of colour through (col, row) once a ball of it stands there."""
    h, w = len(board), len(board[0])
    best = 0
    for dc, dr in ((1, 0), (0, 1), (1, 1), (1, -1)):
        run = 1
        for sign in (1, -1):
            c, r = col + sign * dc, row + sign * dr
            while 0 <= c < w and 0 <= r < h and (c, r) != skip and board[r][c] == colour:
                run += 1
                c, r = c + sign * dc, r + sign * dr
        best = max(best, run)
    return best


def choose_move(board):
    """The move that makes the longest run of its colour; None when no ball can move."""
    best = None
    for row, line in enumerate(board):
        for col, colour in enumerate(line):
            if colour == 0:
                continue
            for (c, r) in sorted(reachable(board, (col, row))):
                run = longest_run(board, c, r, colour, (col, row))
                if best is None or run > best[0]:
                    best = (run, (col, row), (c, r))
    return best


def game_over_dialog(app):
    for w in windows(app):
        if w.name == "Game over" and showing(w):
            return w
    return None


def press_button(window, caption):
    for node in descendants(window):
        if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == caption:
            node.queryAction().doAction(0)
            return
    fail("no button '%s' in '%s'" % (caption, window.name))


def other_x_window():
    out = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(PID), "--name", ".*"],
                         capture_output=True, text=True).stdout.split()
    others = [w for w in out if w != MAIN_WINDOW]
    return others[0] if others else None


def x_window_gone(window):
    out = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(PID), "--name", ".*"],
                         capture_output=True, text=True).stdout.split()
    return window not in out


def save_game(path):
    """Ctrl+S and the file dialog, typed as a player types them; waits for the file."""
    xdotool("windowfocus", "--sync", MAIN_WINDOW)
    xdotool("key", "--delay", "60", "ctrl+s")
    dialog = wait_for("the save dialog", 10, other_x_window)
    xdotool("windowfocus", "--sync", dialog)
    xdotool("key", "--delay", "60", "ctrl+a")
    xdotool("type", "--delay", "20", path)
    xdotool("key", "--delay", "60", "Return")
    wait_for("the save dialog to close", 10, lambda: x_window_gone(dialog))
    # the file is written once the dialog has closed
    lines = wait_for("the saved game", 10, lambda: saved_lines(path))
    height = int(lines[3])
    return int(lines[0]), [[int(ch) for ch in lines[7 + r]] for r in range(height)]


def saved_lines(path):
    """The lines of a saved game once it is there in full."""
    with open(path, "rb") as f:
        lines = f.read().decode("ascii").split("\r\n")
    if len(lines) < 8 or len(lines) < 8 + int(lines[3]):
        return None
    return lines


def settled_board(table, before):
    """The board once the move has been carried out and nothing changes any more."""
    wait_for("the board to change", 10, lambda: read_board(table) != before or None)
    last = read_board(table)
    while True:
        time.sleep(0.3)
        now = read_board(table)
        if now == last:
            return now
        last = now


def play_game(app):
    frame = main_frame(app)
    table = board_table(frame)
    score_node = score_object(frame)
    if table is None or score_node is None:
        fail("the board table or the score object is missing")
    t = table.queryTable()
    note("board table of %d columns and %d rows" % (t.nColumns, t.nRows))
    board = read_board(table)
    score = read_score(score_node)
    move = 0
    while True:
        choice = choose_move(board)
        if choice is None:
            fail("no ball can move on a board that is not full: %s" % board)
        run, (fc, fr), (tc, tr) = choice
        move += 1
        note("move %d: the %s at column %d, row %d to column %d, row %d (a run of %d)"
             % (move, table.queryTable().getAccessibleAt(fr, fc).name, fc, fr, tc, tr, run))
        press(table, fc, fr)
        wait_for("the ball to be selected", 10, lambda: selected_cell(table) == (fc, fr))
        if move == 1:
            # what the player sees meanwhile: the selected ball jumps
            subprocess.run(["import", "-window", MAIN_WINDOW, "%s/selected.png" % WORK], check=True)
        press(table, tc, tr)
        # the move ends in a board of its own, or in the game-over dialog
        ended = wait_for("the move to end", 20,
                         lambda: game_over_dialog(app) or (read_board(table) != board and "moved"))
        if ended != "moved":
            return ended, score, move
        board = settled_board(table, board)
        if game_over_dialog(app):
            return game_over_dialog(app), score, move
        score = read_score(score_node)
        note("  read: score %d, board %s" % (score, board))
        saved_score, saved_board = save_game("%s/move%d.qvs" % (WORK, move))
        if saved_score != score:
            fail("the score object said %d, the saved game holds %d" % (score, saved_score))
        if saved_board != board:
            fail("the cells said %s, the saved game holds %s" % (board, saved_board))


# The items of a list or a table (a file dialog's folder that shows no size)
# may show nothing; the controls themselves may not.
ITEMS = (pyatspi.ROLE_TABLE_CELL, pyatspi.ROLE_LIST_ITEM, pyatspi.ROLE_TREE_ITEM)


def unnamed_focusables(window):
    bad = []
    for node in descendants(window):
        states = node.getState()
        if node.getRole() in ITEMS:
            continue
        if states.contains(pyatspi.STATE_FOCUSABLE) and showing(node) and not (node.name or "").strip():
            bad.append("%s in '%s'" % (node.getRoleName(), window.name))
    return bad


def check_dialog(app, keys, caption, close_keys):
    xdotool("windowfocus", "--sync", MAIN_WINDOW)
    xdotool("key", "--delay", "60", *keys)
    dialog = wait_for("the dialog '%s'" % caption, 10,
                      lambda: next((w for w in windows(app) if w.name == caption and showing(w)), None))
    time.sleep(0.3)
    bad = unnamed_focusables(dialog)
    count = sum(1 for n in descendants(dialog)
                if n.getRole() not in ITEMS and n.getState().contains(pyatspi.STATE_FOCUSABLE) and showing(n))
    note("'%s': %d controls take the focus" % (caption, count))
    if count == 0:
        fail("'%s' shows no control that takes the focus" % caption)
    x_dialog = wait_for("its window", 10, other_x_window)
    xdotool("windowfocus", "--sync", x_dialog)
    xdotool("key", "--delay", "60", *close_keys)
    wait_for("'%s' to close" % caption, 10, lambda: x_window_gone(x_dialog))
    return bad


def shown_window(app, caption):
    return next((w for w in windows(app) if w.name == caption and showing(w)), None)


def check_scheme_dialog(app):
    """The small dialog that "Save as..." opens over the Game Setup."""
    xdotool("windowfocus", "--sync", MAIN_WINDOW)
    xdotool("key", "--delay", "60", "F10")
    wait_for("the Game Setup", 10, lambda: shown_window(app, "Game Setup"))
    setup = wait_for("its window", 10, other_x_window)
    xdotool("windowfocus", "--sync", setup)
    xdotool("key", "--delay", "60", "alt+v")
    dialog = wait_for("'Save setup scheme'", 10, lambda: shown_window(app, "Save setup scheme"))
    time.sleep(0.3)
    bad = unnamed_focusables(dialog)
    note("'Save setup scheme': checked")
    # Esc closes the small dialog, and once more the Game Setup
    xdotool("key", "--delay", "60", "Escape")
    wait_for("'Save setup scheme' to close", 10, lambda: shown_window(app, "Save setup scheme") is None)
    xdotool("windowfocus", "--sync", setup)
    xdotool("key", "--delay", "60", "Escape")
    wait_for("the Game Setup to close", 10, lambda: x_window_gone(setup))
    return bad


def focus_events(action, seconds=2.0):
    """The objects that took the focus, in the order the bus reported them,
    while action runs and for a while after it."""
    taken = []

    def heard(event):
        if event.detail1:
            taken.append(event.source)

    pyatspi.Registry.registerEventListener(heard, "object:state-changed:focused")
    action()
    GLib.timeout_add(int(seconds * 1000), lambda: pyatspi.Registry.stop() or False)
    pyatspi.Registry.start()
    pyatspi.Registry.deregisterEventListener(heard, "object:state-changed:focused")
    return taken


def check_focus_returns_to_cell():
    """Back on the board from a dialog, the last focus a screen reader hears
    of is the cursor's cell, so that it says the cell, not only "Board"."""
    xdotool("windowfocus", "--sync", MAIN_WINDOW)
    xdotool("key", "--delay", "60", "F9")
    dialog = wait_for("the Best results", 10, other_x_window)

    def close():
        xdotool("windowfocus", "--sync", dialog)
        xdotool("key", "--delay", "60", "Return")
        wait_for("the Best results to close", 10, lambda: x_window_gone(dialog))
        xdotool("windowfocus", "--sync", MAIN_WINDOW)

    taken = focus_events(close)
    if not taken:
        fail("no focus was reported on the way back to the board")
    last = taken[-1]
    if last.getRole() != pyatspi.ROLE_TABLE_CELL:
        fail("the focus ended on a %s named '%s', not on a cell" % (last.getRoleName(), last.name))
    note("back on the board, the focus ends on the cell '%s'" % last.name)


def main():
    app = wait_for("the program on the accessibility bus", 30, find_app)
    wait_for("the main window's board", 30, lambda: main_frame(app) and board_table(main_frame(app)))
    check_focus_returns_to_cell()

    dialog, last_score, moves = play_game(app)
    note("game over after %d moves" % moves)
    # the final move scored nothing (the board filled up), so the score read
    # after the move before it is the final score: the table shows it
    scores = [int(n.name) for n in descendants(dialog)
              if n.getRole() == pyatspi.ROLE_LABEL and re.fullmatch(r"\d+", n.name or "")]
    if max(scores, default=-1) != last_score:
        fail("the game-over table shows %s, the score read was %d" % (scores, last_score))
    bad = unnamed_focusables(dialog)
    press_button(dialog, "OK")
    wait_for("the game-over dialog to close", 10, lambda: game_over_dialog(app) is None)

    # a new game has begun: its score reads 0
    frame = main_frame(app)
    wait_for("the new game's score", 10, lambda: read_score(score_object(frame)) == 0)

    for keys, caption, close in ((["F10"], "Game Setup", ["Escape"]),
                                 (["F9"], "Best results", ["Return"]),
                                 (["alt+g", "f"], "Preferences", ["Escape"]),
                                 (["alt+h", "a"], "About Quorvel", ["Return"]),
                                 (["ctrl+o"], "Load saved game", ["Escape"]),
                                 (["ctrl+s"], "Save As", ["Escape"]),
                                 (["F1"], "Quorvel Help", ["Escape"]),
                                 (["alt+g", "t"], "Statistics", ["Return"])):
        bad += check_dialog(app, keys, caption, close)
    bad += check_scheme_dialog(app)
    if bad:
        fail("controls without a name: " + ", ".join(bad))
    note("every control that takes the focus has a name")


main()

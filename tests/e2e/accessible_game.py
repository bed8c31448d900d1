# SPDX-License-Identifier: GPL-3.0-or-later
# Whole games played through the accessibility bus alone, as a screen
# reader's user plays them: the picture of the board comes from what the
# game says (the opening balls of a new game, then every turn's message), a
# move is chosen from that picture, the cells' press actions carry it out,
# and the score is read from the named score object. After every move the
# game is saved with the keyboard (Ctrl+S), and the saved file and the
# cells must hold exactly the board of the picture and the score that was
# read. Games follow one another until one of them had a put that closed a
# line. A saved game is then loaded: back on the board the cursor's cell
# must be the last focus, in the active main window. At the end every
# dialog is opened, every control in it that takes the focus must have a
# name, and the best results and the statistics must be readable. What was
# said is written to spoken.txt for the measure of its length.
#
# Arguments: the program's process id, its main window (X id), a folder to
# save into. Exit status 0 when all holds, 1 with a message otherwise.
import os
import re
import subprocess
import sys
import time

import pyatspi

from atspi_bus import fail, note, wait_for, find_app, descendants, showing
from gi.repository import GLib

PID = int(sys.argv[1])
MAIN_WINDOW = sys.argv[2]
WORK = sys.argv[3]

COLOURS = {"black": 1, "blue": 2, "green": 3, "violet": 4, "red": 5, "brown": 6, "gray": 7, "orange": 8}
SCORE_NAME = re.compile(r"^Score: (-?\d+)$")
CELL = r"([A-J])(\d+)"
BALL_CELL = re.compile(r"^(\w+) " + CELL + r"( selected)?$")
EMPTY_CELL = re.compile(r"^" + CELL + r"$")
SHORT_BALL = re.compile(r"^(\w+) ([A-J])()( selected)?$")
SHORT_CELL = re.compile(r"^(?:\w+ [A-J](?: selected)?)?$")
SPOKEN = open("%s/spoken.txt" % WORK, "w")
MEASURE = int(os.environ.get("E2E_MEASURE") or 0)


def xdotool(*args):
    return subprocess.run(("xdotool",) + args, check=True, capture_output=True, text=True).stdout


def windows(app):
    return [app.getChildAtIndex(i) for i in range(app.childCount) if app.getChildAtIndex(i) is not None]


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


def place(col, row):
    return "%s%d" % (chr(ord("A") + col), row + 1)


def cell_of(name):
    """(col, row) of a cell's name such as "D5"."""
    return ord(name[0]) - ord("A"), int(name[1:]) - 1


def read_board(table):
    """The board as the cells name it ("red D5", "D5"): rows of colour codes, 0 for empty.

    The balls beside the cursor in its row are named by their column alone
    ("red C"), the free cells there not at all, the cursor's own cell in
    full: that row, and only it, has exactly one cell with the row in its
    name."""
    t = table.queryTable()
    board = []
    short_rows = 0
    for row in range(t.nRows):
        line = []
        names = [t.getAccessibleAt(row, col).name for col in range(t.nColumns)]
        short = [SHORT_CELL.match(name) is not None for name in names]
        if any(short):
            short_rows += 1
            if short.count(False) != 1:
                fail("row %d names %d cells in full beside the cursor: %s" % (row, short.count(False), names))
        for col, name in enumerate(names):
            expected = place(col, row)[0] if short[col] else place(col, row)
            ball = BALL_CELL.match(name) or SHORT_BALL.match(name)
            if name == "" and short[col]:
                line.append(0)
            elif EMPTY_CELL.match(name) and name == expected:
                line.append(0)
            elif ball and ball.group(1) in COLOURS and ball.group(2) + (ball.group(3) or "") == expected \
                    and (short[col] or ball.group(3)):
                line.append(COLOURS[ball.group(1)])
            else:
                fail("cell at column %d, row %d is named '%s'" % (col, row, name))
        board.append(line)
    if short_rows > 1:
        fail("%d rows are named as the cursor's row" % short_rows)
    return board


def announcer(frame):
    for node in descendants(frame):
        if node.getRole() == pyatspi.ROLE_NOTIFICATION:
            return node
    return None


def said(node):
    return node.name or ""


def log_spoken(kind, text):
    SPOKEN.write("%s\t%s\n" % (kind, text))
    SPOKEN.flush()


def cells_between(first, last):
    """The cells of a line from one end to the other."""
    (c0, r0), (c1, r1) = cell_of(first), cell_of(last)
    n = max(abs(c1 - c0), abs(r1 - r0))
    dc = (c1 > c0) - (c1 < c0)
    dr = (r1 > r0) - (r1 < r0)
    return [(c0 + i * dc, r0 + i * dr) for i in range(n + 1)]


LINE = re.compile(CELL.replace("(", "(?:") + " to " + CELL.replace("(", "(?:"))
PUT = re.compile(r"(\w+) ([A-J]\d+)(?: closed line (.+?), removed, no points)?(?:, |$)")


def remove_lines(picture, text):
    for first, last in re.findall(r"([A-J]\d+) to ([A-J]\d+)", text):
        for c, r in cells_between(first, last):
            picture[r][c] = 0


def opening_picture(message, height, width):
    """The board of "New game. green A5, red D6. Next ..."."""
    m = re.match(r"^New game\. (.*?)\.(?: Next .*)?$", message)
    if not m:
        fail("a new game is said as '%s'" % message)
    picture = [[0] * width for _ in range(height)]
    for colour, name in re.findall(r"(\w+) ([A-J]\d+)", m.group(1)):
        c, r = cell_of(name)
        picture[r][c] = COLOURS[colour]
    return picture


def apply_turn(picture, message, fc, fr, tc, tr):
    """The picture after the move from (fc, fr) to (tc, tr) that was said as message;
    True when a put closed a line."""
    picture[tr][tc] = picture[fr][fc]
    picture[fr][fc] = 0
    body = re.sub(r" Next[\w ]*\.$", "", message)
    scored = re.match(r"^\d+ points?, (\w+) lines? (.*)\.$", body)
    if scored:
        remove_lines(picture, scored.group(2))
        return False
    new = re.match(r"^New (?!game\.)(.*)\.$", body)
    if not new:
        fail("a move is said as '%s'" % message)
    closed = False
    for colour, name, lines in PUT.findall(new.group(1)):
        c, r = cell_of(name)
        picture[r][c] = COLOURS[colour]
        if lines:
            remove_lines(picture, lines)
            closed = True
    return closed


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


def check_name_box(dialog):
    """The name box of a game over that reached a place: focused, its whole
    text selected, and the selection the text interface reports is the
    whole name, which a screen reader says followed by "selected"."""
    boxes = [n for n in descendants(dialog)
             if n.getRole() in (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY) and n.getState().contains(pyatspi.STATE_FOCUSED)]
    if len(boxes) != 1:
        fail("the game-over dialog has %d focused name boxes" % len(boxes))
    text = boxes[0].queryText()
    whole = text.getText(0, -1)
    if text.getNSelections() != 1:
        fail("the name box '%s' has %d selections" % (whole, text.getNSelections()))
    start, end = text.getSelection(0)
    chosen = text.getText(start, end)
    note("the name box holds '%s', selected %d to %d: '%s'" % (whole, start, end, chosen))
    if not whole or chosen != whole or (start, end) != (0, text.characterCount):
        fail("the name box holds '%s' and reports '%s' (%d to %d of %d) selected"
             % (whole, chosen, start, end, text.characterCount))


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


def wait_said(node, what, probe, seconds=20):
    text = wait_for(what, seconds, lambda: probe(said(node)) and said(node))
    return text


def new_game_said(frame, node, table):
    message = wait_said(node, "the new game's opening balls", lambda t: t.startswith("New game. "))
    log_spoken("new game", message)
    t = table.queryTable()
    return opening_picture(message, t.nRows, t.nColumns)


def play_game(app, picture, game):
    """One game from its opening picture to its end: the game-over dialog, the
    last score read, the moves made and whether a put closed a line."""
    frame = main_frame(app)
    table = board_table(frame)
    score_node = score_object(frame)
    node = announcer(frame)
    score = read_score(score_node)
    move = 0
    closed_any = False
    while True:
        choice = choose_move(picture)
        if choice is None:
            fail("no ball can move on a board that is not full: %s" % picture)
        run, (fc, fr), (tc, tr) = choice
        move += 1
        ball = table.queryTable().getAccessibleAt(fr, fc).name
        note("game %d, move %d: %s to %s (a run of %d)" % (game, move, ball, place(tc, tr), run))
        log_spoken("turn", "%d %d %d %d %s" % (fc, fr, tc, tr, "/".join("".join(map(str, line)) for line in picture)))
        press(table, fc, fr)
        selected = wait_said(node, "the ball's selection to be said", lambda t: t == "Selected.")
        log_spoken("select", selected)
        # the ball pressed is the one picked: a press that reached another
        # cell shows here, named, rather than as a refused move later
        deadline = time.time() + 5
        while selected_cell(table) != (fc, fr):
            if time.time() > deadline:
                picked = selected_cell(table)
                fail("pressed %s, but the selected cell is %s" % (place(fc, fr), picked and place(*picked)))
            time.sleep(0.1)
        if game == 1 and move == 1:
            # what the player sees meanwhile: the selected ball jumps
            subprocess.run(["import", "-window", MAIN_WINDOW, "%s/selected.png" % WORK], check=True)
        press(table, tc, tr)
        # the move ends in a message of its own, or in the game-over dialog
        ended = wait_for("the move to be said", 20,
                         lambda: game_over_dialog(app) or (said(node) != selected and "said"))
        if ended != "said" or said(node).startswith("Game over"):
            over = wait_for("the game-over dialog", 20, lambda: game_over_dialog(app))
            log_spoken("game over", said(node))
            return over, score, move, closed_any
        message = said(node)
        log_spoken("move", message)
        closed_any |= apply_turn(picture, message, fc, fr, tc, tr)
        if game_over_dialog(app):
            return game_over_dialog(app), score, move, closed_any
        board = settled_board(table, None)
        score = read_score(score_node)
        note("  said: %s" % message)
        if board != picture:
            fail("after '%s' the picture is %s, the cells say %s" % (message, picture, board))
        if MEASURE and move >= MEASURE:
            SPOKEN.close()
            sys.exit(0)
        saved_score, saved_board = save_game("%s/game%d-move%d.qvs" % (WORK, game, move))
        if saved_score != score:
            fail("the score object said %d, the saved game holds %d" % (score, saved_score))
        if saved_board != picture:
            fail("the picture from what was said is %s, the saved game holds %s" % (picture, saved_board))


def check_load_returns_to_cell(app, path):
    """Ctrl+O, a saved game chosen, and nothing else: the main window is active
    again and the last focus a screen reader hears of is the cursor's cell."""
    xdotool("windowfocus", "--sync", MAIN_WINDOW)
    xdotool("key", "--delay", "60", "ctrl+o")
    dialog = wait_for("the load dialog", 10, other_x_window)

    def choose():
        xdotool("windowfocus", "--sync", dialog)
        xdotool("key", "--delay", "60", "ctrl+a")
        xdotool("type", "--delay", "20", path)
        xdotool("key", "--delay", "60", "Return")
        wait_for("the load dialog to close", 10, lambda: x_window_gone(dialog))

    taken = focus_events(choose, 3.0)
    if not taken or taken[-1].getRole() != pyatspi.ROLE_TABLE_CELL:
        fail("after Load the focus ended on %s" % (taken[-1].getRoleName() if taken else "nothing"))
    frame = main_frame(app)
    if not frame.getState().contains(pyatspi.STATE_ACTIVE):
        fail("after Load the main window is not active")
    table = board_table(frame)
    t = table.queryTable()
    cells = [t.getAccessibleAt(r, c) for r in range(t.nRows) for c in range(t.nColumns)]
    focused = [c.name for c in cells if c.getState().contains(pyatspi.STATE_FOCUSED)]
    if focused != [taken[-1].name]:
        fail("after Load the cell '%s' took the focus, the focused cells are %s" % (taken[-1].name, focused))
    message = wait_said(announcer(frame), "the loaded game to be said", lambda m: m.startswith("Game loaded."))
    log_spoken("load", message)
    note("after Load the focus is on the cell '%s'; said: %s" % (taken[-1].name, message))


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


def readable(app, keys, caption, close_keys, expected):
    """The dialog's text reaches a screen reader that ran before the game: its
    description, which the screen reader says as it opens, and the texts of
    its focused control hold every expected piece."""
    xdotool("windowfocus", "--sync", MAIN_WINDOW)
    xdotool("key", "--delay", "60", *keys)
    dialog = wait_for("the dialog '%s'" % caption, 10,
                      lambda: next((w for w in windows(app) if w.name == caption and showing(w)), None))
    time.sleep(0.3)
    focused = [n for n in descendants(dialog) if n.getState().contains(pyatspi.STATE_FOCUSED)]
    heard = " ".join([dialog.description or ""] + ["%s %s" % (n.name, n.description) for n in focused])
    missing = [e for e in expected if e not in heard]
    if missing:
        fail("'%s' does not say %s: it says '%s'" % (caption, missing, heard))
    log_spoken("dialog", heard)
    note("'%s' says: %s" % (caption, heard))
    x_dialog = wait_for("its window", 10, other_x_window)
    xdotool("windowfocus", "--sync", x_dialog)
    xdotool("key", "--delay", "60", *close_keys)
    wait_for("'%s' to close" % caption, 10, lambda: x_window_gone(x_dialog))


def main():
    app = wait_for("the program on the accessibility bus", 30, lambda: find_app(PID))
    wait_for("the main window's board", 30, lambda: main_frame(app) and board_table(main_frame(app)))
    check_focus_returns_to_cell()

    # a new game, so that its opening balls are said
    frame = main_frame(app)
    table = board_table(frame)
    xdotool("windowfocus", "--sync", MAIN_WINDOW)
    xdotool("key", "--delay", "60", "F2")
    picture = new_game_said(frame, announcer(frame), table)
    if picture != read_board(table):
        fail("the new game was said as %s, the cells say %s" % (picture, read_board(table)))

    scores = []
    bad = []
    game = 0
    closed = False
    while not closed:
        game += 1
        if game > 12:
            fail("no put closed a line in %d games" % (game - 1))
        dialog, last_score, moves, closed = play_game(app, picture, game)
        note("game %d over after %d moves%s" % (game, moves, ", a put closed a line" if closed else ""))
        # the final move scored nothing (the board filled up), so the score
        # read after the move before it is the final score: the table shows it
        shown = [int(n.name) for n in descendants(dialog)
                 if n.getRole() == pyatspi.ROLE_LABEL and re.fullmatch(r"\d+", n.name or "")]
        if last_score not in shown and max(shown, default=-1) < last_score:
            fail("the game-over table shows %s, the score read was %d" % (shown, last_score))
        scores.append(last_score)
        # the table starts empty: every game with points takes a place
        if last_score > 0:
            check_name_box(dialog)
        bad += unnamed_focusables(dialog)
        press_button(dialog, "OK")
        wait_for("the game-over dialog to close", 10, lambda: game_over_dialog(app) is None)
        # a new game has begun, said with its opening balls
        frame = main_frame(app)
        wait_for("the new game's score", 10, lambda: read_score(score_object(frame)) == 0)
        picture = new_game_said(frame, announcer(frame), board_table(frame))
        if picture != read_board(board_table(frame)):
            fail("the new game was said as %s, the cells say %s" % (picture, read_board(board_table(frame))))

    check_load_returns_to_cell(app, "%s/game1-move1.qvs" % WORK)

    readable(app, ["F9"], "Best results", ["Return"], ["Place 1, ", str(max(scores))])
    readable(app, ["alt+g", "t"], "Statistics", ["Return"], ["Games played ", "Last "])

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

# SPDX-License-Identifier: GPL-3.0-or-later
# The game on a Wayland compositor, played through the accessibility bus
# alone: there is no X server to type into, so every command is a menu
# item's press action and every move the press actions of two cells. The
# game is saved through the file dialog (its name box filled through the
# text interface, its Save button pressed), a ball is moved and the game
# saved again over the first file (its question answered Yes), and the
# saved boards must show the move; options are changed
# from the menu, the window is set to x2 and the game closed with Exit.
# What the store holds afterwards is checked by the calling case.
#
# Arguments: the program's process id, a folder to save into, the zoom the
# window must open at (its size, as the store gives it), and "options" for
# the options and the size alone, the game left running, or "full" for the
# window made full screen after the About box. Exit status 0 when all
# holds, 1 with a message otherwise.
import subprocess
import sys
import time

import pyatspi

from atspi_bus import fail, note, wait_for, find_app, descendants

PID = int(sys.argv[1])
WORK = sys.argv[2]
OPEN_ZOOM = float(sys.argv[3])
OPTIONS_ONLY = len(sys.argv) > 4 and sys.argv[4] == "options"
FULL_SCREEN = len(sys.argv) > 4 and sys.argv[4] == "full"
# the compositor's output
SCREEN = (1024, 768)
# the window's client area at x1, and its menu bar's height at x1
OWN_SIZE = (310, 219)
MENU_HEIGHT = 18


def window_named(app, name):
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and w.name == name and w.getState().contains(pyatspi.STATE_SHOWING):
            return w
    return None


def first(node, role, name=None):
    for n in descendants(node):
        if n.getRole() == role and (name is None or n.name == name):
            return n
    return None


def a11y_bus():
    return subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                           "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                          check=True, capture_output=True, text=True).stdout.strip()


BUS = a11y_bus()


def press_later(node):
    """The node's first action, without waiting for it to return: a command
    that opens a modal dialog answers only once the dialog has closed."""
    subprocess.run(["dbus-send", "--bus=" + BUS, "--type=method_call", "--dest=" + node.app.bus_name, node.path,
                    "org.a11y.atspi.Action.DoAction", "int32:0"], check=True)


def press(node):
    node.queryAction().doAction(0)


def menu_item(frame, *names):
    """A menu item by its path of names from the menu bar (the menus need not
    be open)."""
    node = first(frame, pyatspi.ROLE_MENU_BAR)
    for name in names:
        found = None
        for n in descendants(node):
            if n is not node and n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == name:
                found = n
                break
        if found is None:
            fail("no menu item %s" % " > ".join(names))
        node = found
    return node


def checked(node):
    return node.getState().contains(pyatspi.STATE_CHECKED)


def board(table):
    """The board as the cells name it: True where a ball stands."""
    t = table.queryTable()
    return [[" " in t.getAccessibleAt(r, c).name for c in range(t.nColumns)] for r in range(t.nRows)]


def saved_board(path):
    with open(path, "rb") as f:
        lines = f.read().decode("ascii").split("\r\n")
    height = int(lines[3])
    return int(lines[0]), [[int(ch) for ch in lines[7 + r]] for r in range(height)]


def save_game(app, frame, path, replaced=None):
    """Game > Save..., the name typed into the file dialog, Save; with the
    board a file of that name holds already (replaced), the question whether
    to replace it answered Yes. The dialog proposes the name of the last save
    and shows it chosen in its list: a name set through the text interface
    (not typed) does not undo that choice, so a second save goes to the same
    name."""
    press_later(menu_item(frame, "Game", "Save..."))
    dialog = wait_for("the save dialog", 10, lambda: window_named(app, "Save As"))
    box = first(dialog, pyatspi.ROLE_TEXT, "File name:")
    if box is None:
        fail("the save dialog has no name box")
    box.queryEditableText().setTextContents(path)
    save = wait_for("the Save button to take the name", 10,
                    lambda: (lambda b: b if b and b.queryAction().nActions else None)(
                        first(dialog, pyatspi.ROLE_PUSH_BUTTON, "Save")))
    press_later(save)
    if replaced is not None:
        question = wait_for("the question whether to replace the file", 10,
                            lambda: next((w for w in (app.getChildAtIndex(i) for i in range(app.childCount))
                                          if w is not None and w.getRole() != pyatspi.ROLE_FRAME
                                          and first(w, pyatspi.ROLE_PUSH_BUTTON, "Yes")), None))
        note("asked: %s" % " ".join(n.name for n in descendants(question) if n.getRole() == pyatspi.ROLE_LABEL))
        press_later(first(question, pyatspi.ROLE_PUSH_BUTTON, "Yes"))
    try:
        wait_for("the save dialog to close", 10, lambda: window_named(app, "Save As") is None)
    except SystemExit:
        screenshot("save-stuck.png")
        raise
    return wait_for("the saved game " + path, 10,
                    lambda: (lambda game: game if game[1] != replaced else None)(saved_board(path)))


def reachable(cells, start):
    h, w = len(cells), len(cells[0])
    seen, todo = set(), [start]
    while todo:
        c, r = todo.pop()
        for dc, dr in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            n = (c + dc, r + dr)
            if 0 <= n[0] < w and 0 <= n[1] < h and n not in seen and cells[n[1]][n[0]] == 0:
                seen.add(n)
                todo.append(n)
    return seen


def screenshot(name):
    """The whole output of the compositor, through its screenshooter."""
    before = set(subprocess.run(["ls", WORK], capture_output=True, text=True).stdout.split())
    subprocess.run(["weston-screenshooter"], cwd=WORK, check=True, timeout=20)
    made = [f for f in subprocess.run(["ls", WORK], capture_output=True, text=True).stdout.split()
            if f not in before and f.startswith("wayland-screenshot")]
    if len(made) != 1:
        fail("the screenshooter made %s" % made)
    subprocess.run(["mv", "%s/%s" % (WORK, made[0]), "%s/%s" % (WORK, name)], check=True)
    note("screenshot %s" % name)


def window_size(frame):
    extents = frame.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    return extents.width, extents.height


def check_size(frame, zoom, what):
    want = (round(OWN_SIZE[0] * zoom), round(OWN_SIZE[1] * zoom))
    got = wait_for("the window at x%g" % zoom, 10,
                   lambda: (lambda s: s if s[0] == want[0] and abs(s[1] - want[1] - MENU_HEIGHT * zoom) <= 4 * zoom
                            else None)(window_size(frame)))
    note("%s: the window is %d x %d at x%g" % (what, got[0], got[1], zoom))


def main():
    app = wait_for("the program on the accessibility bus", 30, lambda: find_app(PID))
    frame = wait_for("the main window", 30, lambda: window_named(app, "Quorvel"))
    table = wait_for("the board", 30, lambda: first(frame, pyatspi.ROLE_TABLE, "Board"))
    check_size(frame, OPEN_ZOOM, "at the start")
    if OPTIONS_ONLY:
        change_options(frame)
        return
    time.sleep(0.5)
    screenshot("start.png")

    score, before = save_game(app, frame, "%s/game.qvs" % WORK)
    if board(table) != [[cell != 0 for cell in row] for row in before]:
        fail("the saved board %s is not the board the cells show" % before)
    move = None
    for r, row in enumerate(before):
        for c, colour in enumerate(row):
            if colour and move is None:
                free = sorted(reachable(before, (c, r)))
                if free:
                    move = (c, r) + free[-1]
    if move is None:
        fail("no ball can move on %s" % before)
    fc, fr, tc, tr = move
    cells = table.queryTable()
    note("moving the ball at column %d, row %d to column %d, row %d" % move)
    announcer = first(frame, pyatspi.ROLE_NOTIFICATION)
    press(cells.getAccessibleAt(fr, fc))
    wait_for("the ball's selection", 10, lambda: announcer.name == "Selected.")
    press(cells.getAccessibleAt(tr, tc))
    wait_for("the move to be said", 10, lambda: announcer.name != "Selected.")
    note("said: %s" % announcer.name)
    score, after = save_game(app, frame, "%s/game.qvs" % WORK, before)
    # the cell it left may take one of the new balls
    if after[tr][tc] != before[fr][fc]:
        fail("the ball did not move: before %s, after %s" % (before, after))
    balls = sum(1 for row in after for cell in row if cell)
    if balls != sum(1 for row in before for cell in row if cell) + 3:
        fail("the move brought %d balls onto the board (3 expected): %s" % (balls, after))
    time.sleep(0.5)
    screenshot("moved.png")

    change_options(frame)

    # about: a dialog over its window, closed with its OK button
    press_later(menu_item(frame, "Help", "About..."))
    about = wait_for("the About box", 10, lambda: window_named(app, "About Quorvel"))
    time.sleep(0.5)
    screenshot("about.png")
    press_later(first(about, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    wait_for("the About box to close", 10, lambda: window_named(app, "About Quorvel") is None)

    if FULL_SCREEN:
        press(menu_item(frame, "Options", "Full screen"))
        wait_for("the window to fill the screen", 10, lambda: window_size(frame) == SCREEN)
        if not checked(menu_item(frame, "Options", "Full screen")):
            fail("Options > Full screen is not checked in full screen")
        note("full screen: the window is %d x %d" % window_size(frame))
        time.sleep(0.5)
        screenshot("full.png")

    press_later(menu_item(frame, "Game", "Exit"))
    note("Exit pressed")


def change_options(frame):
    """From the menu: Show path off, Symbols on balls on, the size x2."""
    for names, want in ((("Options", "Show path"), False), (("Options", "Symbols on balls"), True)):
        item = menu_item(frame, *names)
        if checked(item) == want:
            fail("%s is %s before it is pressed" % (" > ".join(names), "on" if want else "off"))
        press(item)
        wait_for("%s to turn %s" % (" > ".join(names), "on" if want else "off"), 10,
                 lambda: checked(menu_item(frame, *names)) == want)
    press(menu_item(frame, "Options", "Size", "\u00d72"))
    check_size(frame, 2, "after Options > Size > x2")


main()

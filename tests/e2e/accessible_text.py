# SPDX-License-Identifier: GPL-3.0-or-later
# Every text box a screen reader can read, asked for its text piece by
# piece as Orca asks while the player moves through it: the character, the
# word, the sentence and the line at every offset, the end included, in the
# Game Setup (its spin boxes and the scheme list), the small dialog that
# names a scheme (an editable list), the Preferences and the file dialogs.
# Each call must come back within the bus's time limit and give a piece of
# the text with its bounds inside the text; a call that does not return
# leaves the program spinning, and every later call times out too.
#
# Arguments: the program's process id, its main window (X id). Exit status 0
# when all holds, 1 with a message otherwise.
import subprocess
import sys
import time

import pyatspi

from atspi_bus import fail, note, wait_for, find_app, descendants, showing
from gi.repository import Atspi

PID = int(sys.argv[1])
MAIN_WINDOW = sys.argv[2]

# a call that has not returned after this long has failed (milliseconds)
CALL_LIMIT = 3000
BOUNDARIES = (("char", pyatspi.TEXT_BOUNDARY_CHAR),
              ("word", pyatspi.TEXT_BOUNDARY_WORD_START),
              ("word end", pyatspi.TEXT_BOUNDARY_WORD_END),
              ("sentence", pyatspi.TEXT_BOUNDARY_SENTENCE_START),
              ("line", pyatspi.TEXT_BOUNDARY_LINE_START))
# a text longer than this is a page, not a box
LONGEST_BOX = 300
BOXES = (pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_TEXT)


def xdotool(*args):
    return subprocess.run(("xdotool",) + args, check=True, capture_output=True, text=True).stdout


def shown_window(app, caption):
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and w.name == caption and showing(w):
            return w
    return None


def visible_x_windows():
    return subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(PID), "--name", ".*"],
                          capture_output=True, text=True).stdout.split()


def other_x_window():
    others = [w for w in visible_x_windows() if w != MAIN_WINDOW]
    return others[-1] if others else None


def text_boxes(window):
    """The boxes a player types into or reads a value from: spin boxes, line
    edits, the line edits of editable lists."""
    found = []
    for node in descendants(window):
        if node.getRole() not in BOXES or not showing(node):
            continue
        try:
            text = node.queryText()
        except NotImplementedError:
            continue
        if text.characterCount > LONGEST_BOX:
            continue  # a viewer's page is not a box
        found.append((node, text))
    return found


def check_box(where, node, text):
    label = "%s '%s' in '%s'" % (node.getRoleName(), node.name, where)
    try:
        count = text.characterCount
        whole = text.getText(0, -1)
    except Exception as error:
        fail("%s: its text cannot be read (%s)" % (label, error))
    if len(whole) != count:
        fail("%s: %d characters counted, '%s' read" % (label, count, whole))
    for name, boundary in BOUNDARIES:
        for offset in range(count + 1):
            try:
                piece, start, end = text.getTextAtOffset(offset, boundary)
            except Exception as error:
                fail("%s: the %s at %d of '%s' never came back (%s)" % (label, name, offset, whole, error))
            # past the last character there may be nothing: an empty piece
            # at the end, or none at all
            if offset == count and piece == "" and (start, end) in ((-1, -1), (count, count)):
                continue
            if not (0 <= start <= end <= count) or piece != whole[start:end]:
                fail("%s: the %s at %d of '%s' is '%s' at %d..%d" % (label, name, offset, whole, piece, start, end))
            if name == "char" and offset < count and piece != whole[offset]:
                fail("%s: the char at %d of '%s' is '%s'" % (label, offset, whole, piece))
    return "'%s'" % whole


def check_window(where, window):
    boxes = text_boxes(window)
    if not boxes:
        fail("'%s' shows no text box" % where)
    read = [check_box(where, node, text) for node, text in boxes]
    note("'%s': %d boxes read at every offset: %s" % (where, len(boxes), ", ".join(read)))
    return len(boxes)


def open_dialog(app, keys, caption, window=MAIN_WINDOW):
    xdotool("windowfocus", "--sync", window)
    xdotool("key", "--delay", "60", *keys)
    dialog = wait_for("the dialog '%s'" % caption, 10, lambda: shown_window(app, caption))
    x_window = wait_for("its window", 10, other_x_window)
    time.sleep(0.3)
    return dialog, x_window


def close_dialog(caption, x_window, keys):
    xdotool("windowfocus", "--sync", x_window)
    xdotool("key", "--delay", "60", *keys)
    wait_for("'%s' to close" % caption, 10, lambda: x_window not in visible_x_windows())


def main():
    Atspi.set_timeout(CALL_LIMIT, -1)
    app = wait_for("the program on the accessibility bus", 30, lambda: find_app(PID))
    wait_for("the main window", 30, lambda: shown_window(app, "Quorvel"))

    setup, setup_x = open_dialog(app, ["F10"], "Game Setup")
    spins = sum(1 for node, _ in text_boxes(setup) if node.getRole() == pyatspi.ROLE_SPIN_BUTTON)
    if spins < 5:
        fail("the Game Setup shows %d spin boxes" % spins)
    check_window("Game Setup", setup)
    # the small dialog that names a scheme: an editable list
    scheme, scheme_x = open_dialog(app, ["alt+v"], "Save setup scheme", setup_x)
    # a name of more than one word, so that the last word and the
    # sentence end the text
    xdotool("windowfocus", "--sync", scheme_x)
    xdotool("type", "--delay", "30", "Big board. Few colours")
    wait_for("the typed name", 10,
             lambda: any(t.getText(0, -1).endswith("colours") for _, t in text_boxes(scheme)))
    check_window("Save setup scheme", scheme)
    close_dialog("Save setup scheme", scheme_x, ["Escape"])
    close_dialog("Game Setup", setup_x, ["Escape"])

    for keys, caption in ((["alt+g", "f"], "Preferences"),
                          (["ctrl+o"], "Load saved game"),
                          (["ctrl+s"], "Save As")):
        dialog, x_window = open_dialog(app, keys, caption)
        if caption == "Save As":
            # a file name that begins with no word and ends in one
            xdotool("windowfocus", "--sync", x_window)
            xdotool("type", "--delay", "30", "~my game.qvs")
            wait_for("the typed file name", 10,
                     lambda: any(t.getText(0, -1).endswith(".qvs") for _, t in text_boxes(dialog)))
        check_window(caption, dialog)
        close_dialog(caption, x_window, ["Escape"])
    note("every text box answers at every offset")


main()

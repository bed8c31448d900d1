# SPDX-License-Identifier: GPL-3.0-or-later
# The German texts as a screen reader reads them (german_texts.sh): the
# best results, the Size menu and About, each opened from the keyboard.
import subprocess
import sys
import time

import pyatspi

from atspi_bus import fail, note, wait_for, find_app, descendants, showing

PID = int(sys.argv[1])
MAIN_WINDOW = sys.argv[2]


def key(*keys):
    subprocess.run(("xdotool", "key", "--delay", "80") + keys, check=True)


def window_named(app, name):
    for i in range(app.childCount):
        w = app.getChildAtIndex(i)
        if w is not None and w.name == name and showing(w):
            return w
    return None


def texts_of(window, roles):
    found = []
    for node in descendants(window):
        if node.getRole() in roles:
            found.append(node.queryText().getText(0, -1))
    return found


app = wait_for("the game on the accessibility bus", 30, lambda: find_app(PID))
wait_for("the main window", 30, lambda: window_named(app, "Quorvel"))

# Best results (F9): the place taken shows its player, the two others the
# stored default in German
key("F9")
results = wait_for("the best results", 15, lambda: window_named(app, "Bestenliste"))
names = texts_of(results, (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY))
note("the best results show the names %s" % names)
if names != ["Anna", "Niemand", "Niemand"]:
    fail("the best results show %s, not Anna, Niemand, Niemand" % names)
described = results.description
note("the best results read: %s" % described)
if "Platz 2, Niemand, 0." not in described:
    fail("the best results read '%s'" % described)
key("Return")
wait_for("the best results to close", 15, lambda: window_named(app, "Bestenliste") is None)

# Options > Größe: the sizes written as German numbers
key("alt+o")
key("g")


def size_items():
    items = [n.name for n in descendants(app)
             if n.getRole() in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_RADIO_MENU_ITEM, pyatspi.ROLE_CHECK_MENU_ITEM)
             and (n.name or "").startswith("\u00d7") and showing(n)]
    return items if len(items) >= 2 else None


sizes = wait_for("the Size menu", 15, size_items)
note("the Size menu offers %s" % sizes)
if "\u00d71,5" not in sizes or "\u00d71.5" in sizes:
    fail("the Size menu offers %s, not ×1,5" % sizes)
key("Escape", "Escape", "Escape")
time.sleep(0.5)

# Hilfe > Über: the notes end with the translators' names
key("alt+h")
key("b")
about = wait_for("About", 15, lambda: window_named(app, "Über Quorvel"))
notes = texts_of(about, (pyatspi.ROLE_TEXT, pyatspi.ROLE_ENTRY, pyatspi.ROLE_PARAGRAPH, pyatspi.ROLE_DOCUMENT_TEXT))
joined = "\n".join(notes)
if "Deutsche Übersetzung:" not in joined:
    fail("About's notes do not name the translators: %s" % notes)
note("About names the translators")
key("Return")

# SPDX-License-Identifier: GPL-3.0-or-later
# What the cases that reach the game through the accessibility bus share:
# failing with a message, notes, waiting for something to appear, and
# finding the game and its objects on the bus.
import sys
import time

import pyatspi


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


def find_app(pid):
    """The application on the bus whose process is pid, or None."""
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def descendants(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from descendants(child)


def showing(node):
    states = node.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)

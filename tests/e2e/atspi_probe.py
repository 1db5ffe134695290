#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Noxaro developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""What assistive technology sees of a running noxaro, through AT-SPI (pyatspi).

usage: atspi_probe.py tree            the application's tree, one line per object:
                                      depth, role, name and states, tab-separated
       atspi_probe.py watch SECONDS   the name and description changes of that time,
                                      one line per event: kind, role, name, description

Run inside the D-Bus session the program registered with; it needs python3-pyatspi.
"""

import sys
import time

import pyatspi
from gi.repository import GLib


def application():
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            app = desktop.getChildAtIndex(i)
            if app is not None and app.name == "Noxaro":
                return app
        time.sleep(0.25)
    return None


def tree():
    app = application()
    if app is None:
        print("no application called Noxaro on the accessibility bus", file=sys.stderr)
        return 1

    def walk(node, depth):
        states = node.getState().getStates()
        names = ",".join(sorted(pyatspi.stateToString(s) for s in states))
        print(f"{depth}\t{node.getRoleName()}\t{node.name}\t{names}", flush=True)
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                walk(child, depth + 1)

    walk(app, 0)
    return 0


def watch(seconds):
    def record(event):
        source = event.source
        print(f"{event.type}\t{source.getRoleName()}\t{source.name}\t{source.description}",
              flush=True)

    for kind in ("object:property-change:accessible-description",
                 "object:property-change:accessible-name"):
        pyatspi.Registry.registerEventListener(record, kind)
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    # Tell the caller that the listeners are in place.
    print("ready", flush=True)
    pyatspi.Registry.start()
    return 0


if __name__ == "__main__":
    if len(sys.argv) == 2 and sys.argv[1] == "tree":
        sys.exit(tree())
    if len(sys.argv) == 3 and sys.argv[1] == "watch":
        sys.exit(watch(float(sys.argv[2])))
    print(__doc__, file=sys.stderr)
    sys.exit(2)

#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Noxaro developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of keyboard play and of what assistive technology sees, on the real binary.

Starts a private D-Bus session and Xvfb, runs the game with a temporary configuration folder
and QT_LINUX_ACCESSIBILITY_ALWAYS_ON, and never touches the pointer after parking it in the
screen's corner: it reads the accessible tree through AT-SPI, shows and moves the keyboard
cursor, plays one whole game by keys alone (digits, keypad digits, arrows with Return and
Space), reading the board from screenshots, checks the statistics and the announced result,
exchanges the sides with N, starts a new game with X and ends the program with Ctrl+Q.

usage: noxaro_keys_e2e.py NOXARO_BINARY SCREENSHOT_FOLDER
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from noxaro_e2e import (Failure, cell_centre, check, check_ends, choose_move,  # noqa: E402
                        command_line, find_window, read_board, read_store, report_failure,
                        run_tool, screen, shot, start_xvfb, stop, wait_for, winner)

# The keypad's digit over each cell: 7 8 9 is the keypad's top row.
KEYPAD = {1: 7, 2: 8, 3: 9, 4: 4, 5: 5, 6: 6, 7: 1, 8: 2, 9: 3}
TOOLBAR = ["Beenden", "Neues Spiel als X", "Neues Spiel als O – der Computer beginnt",
           "Optionen und Statistik", "Info"]


def is_dim_red(p):
    return 90 <= p[0] <= 170 and p[1] <= 40 and p[2] <= 40


def python_with_pyatspi():
    for candidate in ("/usr/bin/python3", sys.executable):
        if candidate and os.path.exists(candidate) and subprocess.run(
                [candidate, "-c", "import pyatspi"], capture_output=True).returncode == 0:
            return candidate
    return None


class Session:
    def __init__(self, binary, shots, atspi_python):
        self.binary, self.shots, self.atspi_python = binary, shots, atspi_python
        self.bus = self.xvfb = self.game = None
        self.config = tempfile.mkdtemp(prefix="noxaro-keys-e2e-")
        self.env = {k: v for k, v in os.environ.items()
                    if not k.startswith("QT_") and k != "DBUS_SESSION_BUS_ADDRESS"}
        self.origin = (0, 0)
        self.window = None
        self.cursor = 5
        self.log = None

    def start_bus(self):
        # Its own process group: the accessibility bus and registry it starts on demand end
        # with it.
        self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                    start_new_session=True, text=True)
        address = self.bus.stdout.readline().strip()
        check(address, "dbus-daemon gave no address")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def start_x(self):
        self.xvfb, display = start_xvfb()
        self.env.update(DISPLAY=":" + display, XDG_CONFIG_HOME=self.config,
                        QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")

    def start_game(self):
        # The pointer waits in the corner, away from the window, and is not touched again.
        run_tool(self.env, ["xdotool", "mousemove", "0", "0"])
        self.log = open(os.path.join(self.config, "noxaro.log"), "w+")
        self.game = subprocess.Popen([self.binary], env=self.env, stdout=self.log, stderr=self.log)
        self.window, self.origin, _ = find_window(self.env, self.game.pid)
        # The window takes the keyboard itself when it shows: nothing here gives it the focus.
        wait_for(lambda: run_tool(self.env, ["xdotool", "getwindowfocus"]).strip() == self.window,
                 10, "the game's window to take the keyboard focus")

    def key(self, *names):
        for name in names:
            run_tool(self.env, ["xdotool", "key", name])
            time.sleep(0.05)

    def stop(self):
        for process in (self.game, self.xvfb):
            stop(process)
        if self.bus and self.bus.poll() is None:
            try:
                os.killpg(self.bus.pid, signal.SIGTERM)
                self.bus.wait(5)
            except (ProcessLookupError, subprocess.TimeoutExpired):
                os.killpg(self.bus.pid, signal.SIGKILL)
        shutil.rmtree(self.config, ignore_errors=True)

    def screen(self):
        return screen(self.env, self.origin)

    def shot(self, name):
        return shot(self.env, self.origin, self.shots, name)

    def read_board(self):
        return read_board(self.env, self.origin)

    def atspi(self, *args, background=False):
        argv = [self.atspi_python, os.path.join(HERE, "atspi_probe.py"), *args]
        if background:
            return subprocess.Popen(argv, env=self.env, stdout=subprocess.PIPE,
                                    stderr=subprocess.PIPE, text=True)
        done = subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=60)
        check(done.returncode == 0, "atspi_probe failed: " + done.stderr.strip())
        return done.stdout

    def move_cursor_to(self, cell):
        column, row = (cell - 1) % 3, (cell - 1) // 3
        here_column, here_row = (self.cursor - 1) % 3, (self.cursor - 1) // 3
        keys = (["Right"] * (column - here_column) + ["Left"] * (here_column - column)
                + ["Down"] * (row - here_row) + ["Up"] * (here_row - row))
        self.key(*keys)
        self.cursor = cell

    def play(self, cell, way):
        if way == "digit":
            self.key(str(cell))
        elif way == "keypad":
            self.key(f"KP_{KEYPAD[cell]}")
        else:
            self.move_cursor_to(cell)
            self.key("Return" if way == "return" else "space")
        if way in ("digit", "keypad"):
            self.cursor = cell


def check_tree(session):
    tree = session.atspi("tree")
    with open(os.path.join(session.shots, "atspi-tree.txt"), "w", encoding="utf-8") as out:
        out.write(tree)
    rows = [line.split("\t") for line in tree.splitlines()]
    check(rows and rows[0][1] == "application" and rows[0][2] == "Noxaro",
          f"the application is not named Noxaro: {rows[:1]}")
    check(any(r[0] == "1" and r[1] == "frame" and r[2] == "Noxaro" for r in rows),
          "no frame called Noxaro under the application")
    under_window = [(r[1], r[2]) for r in rows if r[0] == "2"]
    for i in range(1, 10):
        check(("push button", f"Feld {i}: leer") in under_window,
              f"no push button 'Feld {i}: leer'")
    for name in TOOLBAR:
        check(("push button", name) in under_window, f"no push button '{name}'")
    check(("image", "Noxaro") in under_window, "the title picture is not an image called Noxaro")
    unnamed = [r for r in rows if len(r) > 2 and r[2] == "" and "showing" in r[3]]
    check(not unnamed, f"shown objects without a name: {unnamed}")


def run(binary, shots, atspi_python):
    os.makedirs(shots, exist_ok=True)
    session = Session(binary, shots, atspi_python)
    try:
        session.start_bus()
        session.start_x()
        session.start_game()
        time.sleep(1.0)  # the fade, then the first game as X

        check(session.read_board() == ".........", "the board is not empty at the start")
        check_tree(session)

        # The first arrow shows the keyboard cursor on the centre: the dim preview of the X.
        session.key("Down")
        image = session.shot("keys-cursor-centre")
        check(is_dim_red(image.pixel(*cell_centre(5))),
              f"no dim X under the keyboard cursor on cell 5: {image.pixel(*cell_centre(5))}")
        session.key("Up", "Left")
        session.cursor = 1
        image = session.screen()
        check(is_dim_red(image.pixel(*cell_centre(1))), "the cursor did not move to cell 1")
        check(not is_dim_red(image.pixel(*cell_centre(5))), "cell 5 still shows the cursor")

        # One whole game by keys alone, with each way of playing a cell in turn; the end of the
        # game is watched for on the accessibility bus meanwhile.
        watcher = session.atspi("watch", "60", background=True)
        check(watcher.stdout.readline().strip() == "ready", "the AT-SPI watcher did not start")
        ways = ["digit", "return", "keypad", "space"]
        board = session.read_board()
        moves = 0
        while winner(board) is None and "." in board:
            cell = choose_move(board, "X", 5)
            way = ways[moves % len(ways)]
            session.play(cell, way)
            time.sleep(0.5)
            after = session.read_board()
            check(after[cell - 1] == "X", f"{way} on cell {cell} placed no X: {board} -> {after}")
            board = after
            moves += 1
        session.shot("keys-game-over")
        result = winner(board)
        expected = {"X": "Gewonnen", "O": "Verloren", None: "Unentschieden"}[result]
        print(f"keys e2e: game by keys {board} in {moves} moves, {expected}")

        store = read_store(session.config)
        check(store.get("Spiele insgesamt") == "1", f"games played is not 1: {store}")
        check(store.get("gewonnene Spiele", "0") == ("1" if result == "X" else "0"),
              f"won: {store}")
        check(store.get("verlorene Spiele", "0") == ("1" if result == "O" else "0"),
              f"lost: {store}")

        time.sleep(0.5)
        watcher.terminate()
        events = watcher.communicate(timeout=10)[0].splitlines()
        described = [e.split("\t") for e in events if "accessible-description" in e]
        check(any(e[1] == "frame" and e[3] == expected for e in described),
              f"the result '{expected}' was not announced: {described}")
        check(any(f"Feld {cell}: X" in e for e in events),
              "the last move's cell did not report its new name")

        # N after the game: the sides exchanged, the computer opens with an X, we play O.
        session.key("n")
        time.sleep(0.6)
        board = session.read_board()
        check(board.count("X") == 1 and board.count("O") == 0 and board[8] == ".",
              f"after N the computer should have opened on one of cells 1 to 8: {board}")
        cell = choose_move(board, "O", 5)
        session.play(cell, "digit")
        time.sleep(0.5)
        board = session.read_board()
        check(board[cell - 1] == "O", f"as O, digit {cell} placed no O: {board}")
        session.shot("keys-swapped")

        # X: a new game with an empty board; Ctrl+Q ends the program.
        session.key("x")
        time.sleep(0.4)
        check(session.read_board() == ".........", "X did not start a new game")
        session.key("ctrl+q")
        check_ends(session.game, "Ctrl+Q")
        print("keys e2e: passed")
        return 0
    except Failure as failure:
        report_failure("keys e2e", failure, session.log)
        return 1
    finally:
        session.stop()


if __name__ == "__main__":
    binary, shots = command_line(__doc__, "keys e2e", ("Xvfb", "xdotool", "import", "dbus-daemon"))
    python = python_with_pyatspi()
    if python is None:
        print("keys e2e FAILED: no python3 with pyatspi (scripts/install-deps installs "
              "python3-pyatspi)", file=sys.stderr)
        sys.exit(1)
    sys.exit(run(binary, shots, python))

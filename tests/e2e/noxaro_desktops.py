#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Noxaro developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The real noxaro binary on real desktops: under openbox, under xfwm4 and with no window manager,
each in its own private X server, started afresh several times, and on Wayland, in a weston
that shows its output as a window of a private X server, so that the pointer can be driven.

Every start checks, from xprop, xdotool and screenshots: the window is centred and asks for
_NET_WM_STATE_ABOVE, _SKIP_TASKBAR and _SKIP_PAGER; the toolbar answers the pointer (hover look,
a click on btnO starts a game); a click on a cell plays; while the pointer rests on an empty cell
another X client can grab the pointer; a drag on the margin moves the window by exactly the
drag, twice; the toolbar still answers after the moves; the exit button ends the program with
status 0. A summary of starts and failures per window manager is printed at the end.

usage: noxaro_desktops.py NOXARO_BINARY SCREENSHOT_FOLDER
Environment: NOXARO_DESKTOP_STARTS (default 5) fresh starts per window manager.
"""

import os
import shutil
import socket
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from noxaro_e2e import (BUTTONS, GRID_POINT, MARGIN_POINT, WINDOW_H, WINDOW_W,  # noqa: E402
                        Failure, cell_centre, check, check_ends, check_placed, command_line,
                        find_window, is_black, is_red, program_output, read_marks, run_tool,
                        screen, shot, start_xvfb, stop, wait_for, window_geometry)

BUTTON_SIZE = 26
WINDOW_MANAGERS = {
    "none": None,
    "openbox": ["openbox", "--sm-disable"],
    "xfwm4": ["xfwm4", "--compositor=off", "--sm-client-disable"],
}
DRAGS = [(60, 40), (-90, 25)]


class XConnection:
    """Just enough of the X11 protocol to grab the pointer as another program would."""

    def __init__(self, display):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.sock.settimeout(10)
        self.sock.connect(f"/tmp/.X11-unix/X{display}")
        self.sock.sendall(struct.pack("<BxHHHHxx", 0x6C, 11, 0, 0, 0))
        head = self._read(8)
        body = self._read(struct.unpack_from("<H", head, 6)[0] * 4)
        check(head[0] == 1, "the X server refused the grabbing client")
        vendor_length = struct.unpack_from("<H", body, 16)[0]
        formats = body[21]
        first_screen = 32 + (vendor_length + 3) // 4 * 4 + 8 * formats
        self.root = struct.unpack_from("<I", body, first_screen)[0]

    def _read(self, size):
        data = b""
        while len(data) < size:
            chunk = self.sock.recv(size - len(data))
            check(chunk, "the X server closed the grabbing client's connection")
            data += chunk
        return data

    def grab_pointer(self):
        """GrabPointer on the root window; returns the status (0 GrabSuccess, 1 AlreadyGrabbed)."""
        # opcode 26, owner-events 0; window, event mask, pointer and keyboard mode asynchronous,
        # no confinement, no cursor, CurrentTime.
        self.sock.sendall(struct.pack("<BBHIHBBIII", 26, 0, 6, self.root, 0, 1, 1, 0, 0, 0))
        while True:
            unit = self._read(32)
            if unit[0] == 1:
                self._read(struct.unpack_from("<I", unit, 4)[0] * 4)
                status = unit[1]
                break
            check(unit[0] != 0, f"X error {unit[1]} on GrabPointer")
        # UngrabPointer, CurrentTime; GetInputFocus after it so that the ungrab has happened.
        self.sock.sendall(struct.pack("<BxHI", 27, 2, 0) + struct.pack("<BxH", 43, 1))
        while self._read(32)[0] != 1:
            pass
        return status

    def close(self):
        self.sock.close()


class Desktop:
    """A private X server with one window manager (or none) and the tools that look at it."""

    def __init__(self, wm, shots):
        self.wm, self.shots = wm, shots
        self.xvfb = self.manager = None
        self.home = tempfile.mkdtemp(prefix="noxaro-desktop-")
        self.runtime = os.path.join(self.home, "runtime")
        os.mkdir(self.runtime, 0o700)

    def start(self):
        self.xvfb, self.display = start_xvfb()
        command = WINDOW_MANAGERS.get(self.wm)
        # No Wayland and no platform of the user's: the program must choose X by itself.
        self.env = {k: v for k, v in os.environ.items() if not k.startswith("QT_")
                    and k not in ("WAYLAND_DISPLAY", "XDG_SESSION_TYPE")}
        self.env.update(DISPLAY=":" + self.display, XDG_RUNTIME_DIR=self.runtime,
                        HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, "config"))
        if command:
            self.manager = subprocess.Popen(command, env=self.env, stdout=subprocess.DEVNULL,
                                            stderr=subprocess.DEVNULL)
            supporting = ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]
            wait_for(lambda: "window id" in self.tool(supporting), 20,
                     f"{self.wm} to manage the screen")

    def stop(self):
        stop(self.manager)
        stop(self.xvfb)
        shutil.rmtree(self.home, ignore_errors=True)

    def tool(self, argv):
        return run_tool(self.env, argv)


class Game:
    """One run of the program on a desktop, its window found on X."""

    def __init__(self, desktop, binary, env=None):
        self.desktop, self.binary = desktop, binary
        self.log = tempfile.TemporaryFile("w+")
        self.process = subprocess.Popen([binary], env=env or desktop.env, stdout=self.log,
                                        stderr=self.log)
        self.window = self.find_window()

    def find_window(self):
        try:
            return find_window(self.desktop.env, self.process.pid)[0]
        except Failure:
            self.stop()
            raise Failure("the window did not appear on X")

    def geometry(self):
        return window_geometry(self.desktop.env, self.window)

    def origin(self):
        return self.geometry()[0]

    def pointer(self, x, y, *actions):
        left, top = self.origin()
        self.desktop.tool(["xdotool", "mousemove", str(left + x), str(top + y), *actions])

    def park(self):
        self.desktop.tool(["xdotool", "mousemove", "0", "0"])

    def screen(self):
        return screen(self.desktop.env, self.origin())

    def shot(self, name):
        return shot(self.desktop.env, self.origin(), self.desktop.shots, name)

    def button_region(self, name):
        """The pixels of a toolbar button, to compare its looks."""
        (left, top), (x, y) = self.origin(), BUTTONS[name]
        corner = (left + x - BUTTON_SIZE // 2, top + y - BUTTON_SIZE // 2)
        return screen(self.desktop.env, corner, (BUTTON_SIZE, BUTTON_SIZE)).rgb

    def board(self):
        return read_marks(self.screen())

    def failure(self, failure):
        """Why this run failed, with what the program printed."""
        output = program_output(self.log)
        return str(failure) + (f"\n    program output: {output}" if output else "")

    def stop(self):
        stop(self.process)
        if not self.log.closed:
            self.log.close()


class WaylandGame(Game):
    """A run on Wayland inside a weston that shows its output as a window on the X server, so
    that xdotool's pointer reaches weston, and weston hands it on to the program. The kiosk shell
    centres the window in weston's output."""

    def __init__(self, desktop, binary, env, origin):
        self.origin_on_x = origin
        super().__init__(desktop, binary, env)

    def find_window(self):
        return None

    def geometry(self):
        return self.origin_on_x, (WINDOW_W, WINDOW_H)


def check_states(desktop, game):
    states = desktop.tool(["xprop", "-id", game.window, "_NET_WM_STATE"])
    for state in ("_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR",
                  "_NET_WM_STATE_SKIP_PAGER"):
        check(state in states, f"_NET_WM_STATE lacks {state}: {states.strip()}")


def check_toolbar_answers(game, when):
    """The pointer over btnX changes its look, and leaving it restores the rest look."""
    game.park()
    rest = game.button_region("x")
    game.pointer(*BUTTONS["x"])
    wait_for(lambda: game.button_region("x") != rest, 5, f"btnX's hover look {when}")
    game.park()
    wait_for(lambda: game.button_region("x") == rest, 5, f"btnX's rest look after leaving {when}")


def drag(desktop, game, dx, dy):
    """Drags the margin by dx, dy; the window must end exactly that far from where it was. Some
    window managers place the window only when the button goes up, so the place is checked
    after the release; while the button is held the pointer is nudged off the target and back
    until the window is there (or a while has passed), as a hand never keeps still."""
    (left, top), _ = game.geometry()
    start_x, start_y = left + MARGIN_POINT[0], top + MARGIN_POINT[1]
    target = (start_x + dx, start_y + dy)
    expected = (left + dx, top + dy)
    desktop.tool(["xdotool", "mousemove", str(start_x), str(start_y), "mousedown", "1"])
    try:
        desktop.tool(["xdotool", "mousemove", str(start_x + dx // 2), str(start_y + dy // 2)])
        deadline = time.monotonic() + 3
        while time.monotonic() < deadline:
            desktop.tool(["xdotool", "mousemove", str(target[0] + 1), str(target[1]),
                          "mousemove", str(target[0]), str(target[1])])
            if game.origin() == expected:
                break
            time.sleep(0.05)
    finally:
        desktop.tool(["xdotool", "mouseup", "1"])
    game.park()
    wait_for(lambda: game.origin() == expected, 10,
             f"the window to end a drag by {dx}, {dy} at {expected} (it is at {game.origin()})")
    time.sleep(0.2)
    check(game.origin() == expected,
          f"after the drag by {dx}, {dy} the window moved on to {game.origin()}, not {expected}")


def one_start(desktop, binary, number):
    game = Game(desktop, binary)
    try:
        check_placed(*game.geometry())
        check_states(desktop, game)
        # The fade ends in black cells and the first game, the human playing X.
        wait_for(lambda: is_black(game.screen().pixel(*cell_centre(5))), 10, "the fade to end")
        time.sleep(0.1)

        check_toolbar_answers(game, "at the first start")

        board = check_board_answers(game)

        # The pointer rests on an empty cell, whose preview shows: another client can grab.
        empty = board.index(".") + 1
        game.pointer(*cell_centre(empty))
        x, y = cell_centre(empty)
        wait_for(lambda: game.screen().pixel(x, y - 24)[2] > 60, 5, "the preview on an empty cell")
        grabber = XConnection(desktop.display)
        try:
            status = grabber.grab_pointer()
        finally:
            grabber.close()
        check(status == 0, f"another client's GrabPointer gave status {status}, not GrabSuccess")
        if number == 1:
            game.shot(f"desktop-{desktop.wm}")
        game.park()

        for dx, dy in DRAGS:
            drag(desktop, game, dx, dy)
        check_toolbar_answers(game, "after the window was moved")

        game.pointer(*BUTTONS["exit"], "click", "1")
        check_ends(game.process, "the exit button")
        return None
    except Failure as failure:
        return game.failure(failure)
    finally:
        game.stop()


def check_board_answers(game):
    """btnO starts a game that the computer opens; a cell click plays an O. Returns the board."""
    game.pointer(*BUTTONS["o"], "click", "1")
    game.park()
    board = wait_for(lambda: (lambda b: b if b.count("X") == 1 and b.count(".") == 8 else None)(
        game.board()), 5, "the computer's opening X after btnO")
    cell = board.index(".") + 1
    game.pointer(*cell_centre(cell), "click", "1")
    game.park()
    return wait_for(lambda: (lambda b: b if b[cell - 1] == "O" and b.count("X") == 2 else None)(
        game.board()), 5, f"the O on cell {cell} and the computer's answer")


def wayland_session(binary, shots):
    """Weston nested in a private X server: the program on Wayland alone is playable, its hover
    preview ends when the pointer leaves, its panels open and close and its exit ends it; with
    both Wayland and X offered it opens on X."""
    if not shutil.which("weston"):
        return ["weston is not installed (scripts/install-deps installs it)"]
    failures = []
    desktop = Desktop("weston", shots)
    weston = None
    name = f"noxaro-test-{os.getpid()}"
    size = (640, 480)
    try:
        desktop.start()
        weston = subprocess.Popen(
            ["weston", "--backend=x11-backend.so", "--use-pixman", f"--width={size[0]}",
             f"--height={size[1]}", f"--socket={name}", "--shell=kiosk-shell.so", "--no-config",
             "--idle-time=0"],
            env=desktop.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for(lambda: os.path.exists(os.path.join(desktop.runtime, name)), 20, "weston's socket")
        def output_window():
            for line in desktop.tool(["xwininfo", "-root", "-children"]).splitlines():
                if '"Weston Compositor' in line:
                    x, y = line.split()[-1].lstrip("+").split("+")
                    return int(x), int(y)
            return None

        left, top = wait_for(output_window, 20, "weston's output window")
        origin = (left + (size[0] - WINDOW_W) // 2, top + (size[1] - WINDOW_H) // 2)

        wayland_only = {k: v for k, v in desktop.env.items() if k != "DISPLAY"}
        wayland_only.update(WAYLAND_DISPLAY=name, XDG_SESSION_TYPE="wayland")
        game = WaylandGame(desktop, binary, wayland_only, origin)
        try:
            # The window's grey margin shows, then the fade ends in black cells.
            wait_for(lambda: not is_black(game.screen().pixel(*MARGIN_POINT)), 20,
                     "the window on weston")
            wait_for(lambda: is_black(game.screen().pixel(*cell_centre(5))), 10, "the fade to end")
            check_toolbar_answers(game, "on Wayland")
            board = check_board_answers(game)
            empty = board.index(".") + 1
            x, y = cell_centre(empty)
            game.pointer(x, y)
            wait_for(lambda: game.screen().pixel(x, y - 24)[2] > 60, 5, "the preview on Wayland")
            game.shot("desktop-wayland")
            game.park()
            wait_for(lambda: is_black(game.screen().pixel(x, y - 24)), 5,
                     "the preview to end when the pointer leaves the window")
            # The options panel covers the board's marks and gives them back when it closes.
            marked = board.index("X") + 1
            game.pointer(*BUTTONS["optionen"], "click", "1")
            game.park()
            # The black panel covers the grid between the cells, too.
            wait_for(lambda: (lambda image: is_black(image.pixel(*GRID_POINT))
                              and not is_red(image.pixel(*cell_centre(marked))))(game.screen()),
                     10, "the options panel over the board")
            # Apart by more than the double-click time: a second press on the same button
            # within it is a double click, which by design is no second Click.
            time.sleep(0.6)
            game.pointer(*BUTTONS["optionen"], "click", "1")
            game.park()
            wait_for(lambda: is_red(game.screen().pixel(*cell_centre(marked))), 5,
                     "the board back after the options panel")
            game.pointer(*BUTTONS["exit"], "click", "1")
            check_ends(game.process, "the exit button")
        except Failure as failure:
            game.shot("desktop-wayland-failed")
            failures.append("Wayland only: " + game.failure(failure))
        finally:
            game.stop()

        both = dict(desktop.env, WAYLAND_DISPLAY=name, XDG_SESSION_TYPE="wayland")
        try:
            Game(desktop, binary, both).stop()
        except Failure as failure:
            failures.append(f"Wayland and X offered: {failure}")
    except Failure as failure:
        failures.append(f"weston: {failure}")
    finally:
        stop(weston)
        desktop.stop()
    return failures


def main(binary, shots):
    os.makedirs(shots, exist_ok=True)
    starts = int(os.environ.get("NOXARO_DESKTOP_STARTS", "5"))
    summary, all_failures = [], []
    for wm in WINDOW_MANAGERS:
        if WINDOW_MANAGERS[wm] and not shutil.which(WINDOW_MANAGERS[wm][0]):
            all_failures.append(f"{wm}: not installed (scripts/install-deps installs it)")
            continue
        desktop = Desktop(wm, shots)
        failures = []
        began = time.monotonic()
        try:
            desktop.start()
            for number in range(1, starts + 1):
                failure = one_start(desktop, binary, number)
                if failure:
                    failures.append(f"{wm}, start {number}: {failure}")
        except Failure as failure:
            failures.append(f"{wm}: {failure}")
        finally:
            desktop.stop()
        summary.append(f"{wm}: {starts} starts, {len(failures)} failed, "
                       f"{time.monotonic() - began:.0f} s")
        all_failures += failures
    wayland = wayland_session(binary, shots)
    summary.append("wayland: " + ("ok" if not wayland else f"{len(wayland)} failed"))
    all_failures += wayland
    print("desktops: " + "; ".join(summary))
    for failure in all_failures:
        print("desktops FAILED:", failure, file=sys.stderr)
    return 1 if all_failures else 0


if __name__ == "__main__":
    sys.exit(main(*command_line(__doc__, "desktops", ("Xvfb", "xdotool", "xprop", "import"))))

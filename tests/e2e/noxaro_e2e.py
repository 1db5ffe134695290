#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Noxaro developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""End-to-end test of the real noxaro binary in a private X server.

Starts Xvfb on a free display and checks that the window is on screen before the program waits
for the session bus. Then runs the game with a temporary configuration folder, plays it
through the pointer like a person (reading the board from screenshots), opens both panels,
plays until it has seen a won-or-lost game and a drawn one, checks the settings file and
leaves with the exit button. Screenshots of the main states are kept as PNGs.

usage: noxaro_e2e.py NOXARO_BINARY SCREENSHOT_FOLDER
"""

import os
import shutil
import signal
import socket
import struct
import subprocess
import sys
import tempfile
import time
import urllib.parse
import zlib

SCREEN_W, SCREEN_H = 1024, 768
# The window's client area and its controls, in pixels (15 twips to a pixel).
WINDOW_W, WINDOW_H = 217, 246
BUTTONS = {  # centre of each toolbar button
    "exit": (18, 18),
    "x": (48, 18),
    "o": (78, 18),
    "optionen": (168, 18),
    "info": (198, 18),
}
BOARD = (5, 35, 206, 206)  # left, top, width, height of the board (cells and grid)
CELL_STEP = 70  # from one cell to the next: 66 for the cell, 4 for the grid line
GRID_POINT = (BOARD[0] + 67, BOARD[1] + 33)  # on the grid between cells 1 and 2
MARGIN_POINT = (2, 120)  # on the window's margin (picMoveMask), left of the board
MAX_GAMES = 16
LINES = [(1, 2, 3), (4, 5, 6), (7, 8, 9), (1, 4, 7), (2, 5, 8), (3, 6, 9), (1, 5, 9), (3, 5, 7)]


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(condition, timeout, what):
    """Polls `condition` until it returns a true value, and returns that; fails after `timeout`
    seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"timed out after {timeout} s waiting for {what}")
        time.sleep(0.05)


# --- images -------------------------------------------------------------------------------


class Image:
    def __init__(self, width, height, rgb):
        self.width, self.height, self.rgb = width, height, rgb

    def pixel(self, x, y):
        i = 3 * (y * self.width + x)
        return self.rgb[i], self.rgb[i + 1], self.rgb[i + 2]

    def crop(self, left, top, width, height):
        rows = []
        for y in range(height):
            start = 3 * ((top + y) * self.width + left)
            rows.append(self.rgb[start:start + 3 * width])
        return Image(width, height, b"".join(rows))

    def count(self, predicate, left=0, top=0, width=None, height=None):
        width = self.width - left if width is None else width
        height = self.height - top if height is None else height
        return sum(1 for y in range(top, top + height) for x in range(left, left + width)
                   if predicate(self.pixel(x, y)))

    def save_png(self, path):
        raw = b"".join(b"\x00" + self.rgb[3 * self.width * y:3 * self.width * (y + 1)]
                       for y in range(self.height))

        def chunk(kind, data):
            body = kind + data
            crc = zlib.crc32(body) & 0xFFFFFFFF
            return struct.pack(">I", len(data)) + body + struct.pack(">I", crc)

        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                      + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def parse_ppm(data):
    # P6, then width, height and maximum value as whitespace-separated decimal fields.
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    check(fields[0] == b"P6" and fields[3] == b"255", "screenshot is not an 8-bit PPM")
    width, height = int(fields[1]), int(fields[2])
    return Image(width, height, data[pos + 1:pos + 1 + 3 * width * height])


def is_red(p):
    return p[0] >= 200 and p[1] <= 60 and p[2] <= 60


def is_blue(p):
    return p[2] >= 200 and p[0] <= 60 and p[1] <= 60


def is_black(p):
    return max(p) <= 20


def is_white(p):
    return min(p) >= 200


# --- processes ----------------------------------------------------------------------------


def start_xvfb():
    """A private Xvfb on a free display; returns the process and the display number."""
    read_fd, write_fd = os.pipe()
    xvfb = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{SCREEN_W}x{SCREEN_H}x24",
         "-nolisten", "tcp", "-noreset"],
        pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    deadline = time.monotonic() + 20
    with os.fdopen(read_fd, "rb") as pipe:
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            byte = pipe.read(1)
            if not byte:
                break
            number += byte
    check(number.strip().isdigit(), "Xvfb did not report a display number")
    return xvfb, number.decode().strip()


def command_line(doc, label, tools):
    """The script's arguments NOXARO_BINARY SCREENSHOT_FOLDER; ends it when they are wrong (2)
    or a tool it needs is missing (1)."""
    if len(sys.argv) != 3:
        print(doc, file=sys.stderr)
        sys.exit(2)
    for tool in tools:
        if not shutil.which(tool):
            print(f"{label} FAILED: {tool} is not installed (scripts/install-deps installs it)",
                  file=sys.stderr)
            sys.exit(1)
    return sys.argv[1], sys.argv[2]


def check_ends(process, what):
    """`what` ends the program within 10 s, with status 0."""
    try:
        status = process.wait(10)
    except subprocess.TimeoutExpired:
        raise Failure(f"{what} did not end the program")
    check(status == 0, f"the program ended with status {status}")


def program_output(log):
    """What the program printed into the open file `log` (which may be None)."""
    if not log:
        return ""
    log.seek(0)
    return log.read().strip()


def report_failure(label, failure, log):
    """Says why the test failed, followed by what the program printed into `log`."""
    print(f"{label} FAILED:", failure, file=sys.stderr)
    output = program_output(log)
    if output:
        print("program output:\n" + output, file=sys.stderr)


def stop(process):
    if process and process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


# --- the window on X ----------------------------------------------------------------------


def run_tool(env, argv, timeout=10, what=None):
    """Runs a tool in `env` and returns its output; fails when it fails or takes longer than
    `timeout` seconds (`what` says what it was waiting for)."""
    try:
        done = subprocess.run(argv, env=env, capture_output=True, text=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        raise Failure(f"timed out waiting for {what or ' '.join(argv)}")
    check(done.returncode == 0, f"{' '.join(argv)} failed: {done.stderr.strip()}")
    return done.stdout


def window_geometry(env, window):
    """The X window's origin and size on the screen."""
    fields = dict(line.split("=", 1) for line in
                  run_tool(env, ["xdotool", "getwindowgeometry", "--shell", window]).split())
    return (int(fields["X"]), int(fields["Y"])), (int(fields["WIDTH"]), int(fields["HEIGHT"]))


def find_window(env, pid):
    """Waits for the visible window of process `pid`; returns its id, origin and size."""
    search = ["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid)]
    found = run_tool(env, search, timeout=20, what="the game's window").split()
    check(found, "the game's window did not appear")
    return (found[0], *window_geometry(env, found[0]))


def check_placed(origin, size):
    """The window has its fixed size and is centred on the screen that start_xvfb makes."""
    check(size == (WINDOW_W, WINDOW_H),
          f"window is {size[0]}x{size[1]}, expected {WINDOW_W}x{WINDOW_H}")
    centre = ((SCREEN_W - WINDOW_W) // 2, (SCREEN_H - WINDOW_H) // 2)
    check(abs(origin[0] - centre[0]) <= 1 and abs(origin[1] - centre[1]) <= 1,
          f"window at {origin}, expected centred at {centre}")


def screen(env, origin, size=(WINDOW_W, WINDOW_H)):
    """The part of the screen of `size` at `origin`: by default the window at `origin`."""
    data = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=env,
                          capture_output=True, timeout=20)
    check(data.returncode == 0, "import could not take a screenshot: " + data.stderr.decode())
    return parse_ppm(data.stdout).crop(origin[0], origin[1], *size)


def shot(env, origin, folder, name):
    """A screenshot of the window at `origin`, kept as `name`.png in `folder`."""
    image = screen(env, origin)
    image.save_png(os.path.join(folder, name + ".png"))
    return image


# --- the board ----------------------------------------------------------------------------


def cell_centre(index):
    """The centre of cell `index` (1 to 9, row by row) in the window."""
    column, row = (index - 1) % 3, (index - 1) // 3
    return BOARD[0] + CELL_STEP * column + 33, BOARD[1] + CELL_STEP * row + 33


def read_cell(image, index):
    """The mark on cell `index` of a screenshot of the window: "X", "O" or "."."""
    x, y = cell_centre(index)
    # The X's strokes cross in the middle; the O's ring passes above the middle.
    if is_red(image.pixel(x, y)):
        return "X"
    if is_blue(image.pixel(x, y - 24)):
        return "O"
    return "."


def read_marks(image):
    """The board in a screenshot of the window, cells 1 to 9 as a string of "X", "O", "."."""
    return "".join(read_cell(image, i) for i in range(1, 10))


def read_board(env, origin):
    """The board of the window at `origin`, from screenshots."""
    # Marks are redrawn from black by the end displays, so one look can miss one; three
    # looks spread over longer than a drawing animation see every mark at full colour.
    board = ["."] * 9
    for look in range(3):
        if look:
            time.sleep(0.15)
        for i, mark in enumerate(read_marks(screen(env, origin))):
            if mark != ".":
                board[i] = mark
    return "".join(board)


# --- the session --------------------------------------------------------------------------


class Session:
    def __init__(self, binary, shots):
        self.binary, self.shots = binary, shots
        self.xvfb = self.game = None
        self.config = tempfile.mkdtemp(prefix="noxaro-e2e-")
        self.env = None
        self.window = None
        self.origin = (0, 0)
        self.log = None

    # X server and program

    def start_x(self):
        self.xvfb, display = start_xvfb()
        self.env = {k: v for k, v in os.environ.items() if not k.startswith("QT_")}
        self.env.update(DISPLAY=":" + display, XDG_CONFIG_HOME=self.config,
                        QT_QPA_PLATFORM="xcb")

    def start_game(self):
        self.log = open(os.path.join(self.config, "noxaro.log"), "w+")
        self.game = subprocess.Popen([self.binary], env=self.env, stdout=self.log, stderr=self.log)
        self.window, self.origin, size = find_window(self.env, self.game.pid)
        check_placed(self.origin, size)

    def stop(self):
        for process in (self.game, self.xvfb):
            stop(process)
        shutil.rmtree(self.config, ignore_errors=True)

    # pointer and screen

    def click(self, x, y, button=1):
        run_tool(self.env, ["xdotool", "mousemove", str(self.origin[0] + x),
                            str(self.origin[1] + y), "click", str(button)])
        # Park the pointer off the window so that no cell previews a mark in a screenshot.
        run_tool(self.env, ["xdotool", "mousemove", "0", "0"])

    def press_button(self, name):
        self.click(*BUTTONS[name])

    def shot(self, name):
        return shot(self.env, self.origin, self.shots, name)

    def read_board(self):
        return read_board(self.env, self.origin)


def check_shown_before_bus(session):
    """The window is on screen before the program first waits for the session bus (Qt's
    accessibility bridge connects to it at the first accessibility update, and waits for its
    answer). The bus here accepts the connection and says nothing until the window has been
    looked for; then it hangs up, and the program goes on without it."""
    folder = tempfile.mkdtemp(prefix="noxaro-bus-")
    listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    game = None
    try:
        path = os.path.join(folder, "bus")
        listener.bind(path)
        listener.listen(1)
        listener.settimeout(20)
        env = dict(session.env, DBUS_SESSION_BUS_ADDRESS="unix:path=" + path)
        game = subprocess.Popen([session.binary], env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        try:
            connection, _ = listener.accept()
        except socket.timeout:
            raise Failure("the program never connected to the session bus")
        with connection:
            shown = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(game.pid)],
                                   env=session.env, capture_output=True, text=True, timeout=10)
            check(shown.stdout.split(),
                  "the program waited for the session bus before its window was on screen")
    finally:
        stop(game)
        listener.close()
        shutil.rmtree(folder, ignore_errors=True)


def winner(board):
    for a, b, c in LINES:
        if board[a - 1] != "." and board[a - 1] == board[b - 1] == board[c - 1]:
            return board[a - 1]
    return None


def choose_move(board, me, opening):
    """Win if possible, else block, else the opening cell if free, else the first free cell."""
    other = "O" if me == "X" else "X"
    for who in (me, other):
        for line in LINES:
            marks = [board[i - 1] for i in line]
            if marks.count(who) == 2 and marks.count(".") == 1:
                return line[marks.index(".")]
    if board[opening - 1] == ".":
        return opening
    return board.index(".") + 1


def read_store(config):
    path = os.path.join(config, "ZORVAN.ini")
    check(os.path.exists(path), "no ZORVAN.ini in the configuration folder")
    section, values = None, {}
    with open(path, encoding="utf-8") as store:
        for line in store:
            line = line.strip()
            if line.startswith("["):
                section = urllib.parse.unquote(line[1:-1])
            elif "=" in line and section == "Noxaro 2":
                key, value = line.split("=", 1)
                values[urllib.parse.unquote(key.strip())] = value.strip()
    return values


def run(binary, shots):
    os.makedirs(shots, exist_ok=True)
    session = Session(binary, shots)
    try:
        session.start_x()
        check_shown_before_bus(session)
        session.start_game()
        time.sleep(1.0)  # the fade takes 180 ms; the first game starts at its end

        start = session.shot("start")
        for i in range(1, 10):
            check(is_black(start.pixel(*cell_centre(i))), f"cell {i} is not black after the fade")
        grid, margin = start.pixel(*GRID_POINT), start.pixel(*MARGIN_POINT)
        check(grid == margin and not is_black(grid),
              f"the grid between the cells is {grid}, not the window's colour {margin}")
        check(start.count(lambda p: p[2] > 150 and p[0] < 120, 93, 5, 59, 26) > 50,
              "the blue title picture is missing")

        # First game, as X: the centre, then the computer answers with an O.
        me, opening = "X", 5
        session.click(*cell_centre(5))
        time.sleep(0.8)
        board = session.read_board()
        check(board[4] == "X", f"no red X on the clicked centre cell: board {board}")
        check(board.count("O") == 1, f"the computer did not answer with one blue O: board {board}")
        session.shot("play")
        games_started = 1

        # Options panel: it covers the board, fades in white texts, and its closing redraws.
        session.press_button("optionen")
        time.sleep(1.0)
        options = session.shot("options")
        check(options.count(is_red, *BOARD) == 0, "the options panel does not cover the board's X")
        check(options.count(is_white, *BOARD) > 100, "the options panel shows no white text")
        check(options.count(is_black, *BOARD) > 0.7 * BOARD[2] * BOARD[3],
              "the options panel is not black")
        session.press_button("optionen")
        time.sleep(1.0)
        check(session.read_board() == board, "closing the options panel did not restore the board")
        store = read_store(session.config)
        # Nothing was changed in the panel, so closing it writes no option.
        check("Strategie" not in store and "Verzoegerung" not in store,
              f"closing the options panel stored {store}")

        # About panel: the logo's red X and blue O and the white texts.
        session.press_button("info")
        time.sleep(1.0)
        about = session.shot("about")
        check(about.count(is_red, *BOARD) > 10 and about.count(is_blue, *BOARD) > 10,
              "the about panel's logo is missing")
        check(about.count(is_white, *BOARD) > 100, "the about panel shows no white text")
        session.press_button("info")
        time.sleep(1.0)
        check(session.read_board() == board, "closing the about panel did not restore the board")

        seen = {"line": None, "draw": None}
        results = []
        while True:
            # Play the current game to its end.
            while winner(board) is None and "." in board:
                move = choose_move(board, me, opening)
                session.click(*cell_centre(move))
                time.sleep(0.8)
                after = session.read_board()
                check(after[move - 1] == me,
                      f"the move on cell {move} did not show {me}: board {after}")
                check(all(board[i] in (".", after[i]) for i in range(9)),
                      f"a mark changed: {board} became {after}")
                board = after
            result = winner(board) or "draw"
            results.append((me, board, result))
            if result == "draw" and not seen["draw"]:
                seen["draw"] = session.shot("draw")
            if result != "draw" and not seen["line"]:
                time.sleep(1.2)  # one beat of the winner display
                seen["line"] = session.shot("win")
                store = read_store(session.config)
                counted = "gewonnene Spiele" if result == me else "verlorene Spiele"
                check(store.get(counted) == "1", f"the first {'win' if result == me else 'loss'} "
                      f"left {counted} = {store.get(counted)!r}")
            check(read_store(session.config).get("Spiele insgesamt") == str(games_started),
                  f"Spiele insgesamt is not {games_started} after {games_started} games")
            if (seen["line"] and seen["draw"]) or len(results) >= MAX_GAMES:
                break

            # Next game: alternate sides and openings so that the games differ.
            me = "O" if me == "X" else "X"
            opening = [1, 5, 3, 9, 7, 2][len(results) % 6]
            session.press_button("x" if me == "X" else "o")
            time.sleep(0.8)
            board = session.read_board()
            expected = 0 if me == "X" else 1
            check(board.count(".") == 9 - expected, f"a new game as {me} began with board {board}")
            games_started += 1

        check(seen["line"] and seen["draw"],
              f"{len(results)} games gave no {'draw' if seen['line'] else 'win or loss'}: "
              f"{results}")
        store = read_store(session.config)
        won = sum(1 for me_, _, r in results if r == me_)
        lost = sum(1 for me_, _, r in results if r not in ("draw", me_))
        check(store.get("gewonnene Spiele", "0") == str(won)
              and store.get("verlorene Spiele", "0") == str(lost),
              f"{won} won and {lost} lost, but the store holds {store}")

        session.press_button("exit")
        check_ends(session.game, "the exit button")
        print(f"e2e: {len(results)} games: " + ", ".join(f"{m} {r}" for m, _, r in results))
        return 0
    except Failure as failure:
        report_failure("e2e", failure, session.log)
        return 1
    finally:
        session.stop()


if __name__ == "__main__":
    sys.exit(run(*command_line(__doc__, "e2e", ("Xvfb", "xdotool", "import"))))

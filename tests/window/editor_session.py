#!/usr/bin/env python3
"""A designer's session in the level editor, in a real window with real X input.

The editor is opened with --editor; a board is built by clicks (resized, four
colours picked, filled at random, chip creators on the top row, breakable
cells, a chain, a bomb), saved under a new name through the in-game chooser,
read back as a designer reads the red squares (any line already standing is
broken by placing another colour), opened again through the chooser, saved
over itself and played at once. The saved file must pass --check-level.
Screenshots of the editor, the chooser and the level being played go to --out.

Usage: editor_session.py --game build/woofmere --out DIR [--name NAME]
Without DISPLAY it starts an Xvfb of its own.
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from playthrough import Failure, Game, log, start_xvfb, xdo  # noqa: E402

# Where the editor's controls are, in canvas units (the window is 1024 x 768).
BUTTONS = {"NEW": (152, 698), "LOAD": (240, 698), "SAVE": (152, 740), "EXIT": (240, 740),
           "REMOVERIGHT": (357, 740), "REMOVEDOWN": (441, 740), "RANDOM": (551, 740), "nextback": (742, 698)}
TILE_KINDS = [(900, 60), (942, 60), (984, 60), (900, 102)]
TOOLS = {"creator": (900, 200), "chain": (942, 200), "chain2": (984, 200)}
BONUSES = {101: (900, 250), 104: (900, 292)}
CHIPS = [(905 + 31.5 * (i % 4), 410 + 31.5 * (i // 4)) for i in range(8)]
CHOOSER = {"OK": (440, 636), "MINE": (604, 172), "row0": (512, 216)}
POPUP = {"yes": (432, 446), "no": (592, 446)}
ROWS, COLS = 9, 8


def cell(r, c, rows=ROWS, cols=COLS):
    return 512 - 21 * cols + 42 * c, 420 - 21 * rows + 42 * r


def read_level(path):
    """The chips and tiles rows of a saved level as lists of ints."""
    rows = {"chips": {}, "tiles": {}}
    section = None
    with open(path, encoding="latin-1") as f:
        for line in f:
            s = line.strip()
            if s.endswith("{"):
                section = s[:-1].strip()
            elif section in rows and s.startswith("row"):
                k, v = s.split("=", 1)
                rows[section][int(k.strip()[3:])] = [int(x) for x in v.strip().strip('"').split()]
    return [rows["chips"][r] for r in sorted(rows["chips"])], [rows["tiles"][r] for r in sorted(rows["tiles"])]


def standing_lines(chips):
    """Cells in a row or column of three or more of one ordinary colour."""
    marked = set()
    R, C = len(chips), len(chips[0])
    for r in range(R):
        for c in range(C):
            k = chips[r][c]
            if not 1 <= k < 100:
                continue
            for dr, dc in ((0, 1), (1, 0)):
                run = [(r + i * dr, c + i * dc) for i in range(3)]
                if all(0 <= a < R and 0 <= b < C and chips[a][b] == k for a, b in run):
                    marked.update(run)
    return marked


def repairs(chips, colours):
    """Chip changes that leave no line standing: (row, col, colour)."""
    chips = [row[:] for row in chips]
    out = []
    while True:
        lines = standing_lines(chips)
        if not lines:
            return out
        r, c = sorted(lines)[0]
        for k in colours:
            old = chips[r][c]
            chips[r][c] = k
            if (r, c) not in standing_lines(chips):
                out.append((r, c, k))
                break
            chips[r][c] = old
        else:
            raise Failure(f"no colour breaks the line at {r},{c}")


def session(opts):
    user = tempfile.mkdtemp(prefix="woofmere-editor-")
    levels = os.path.join(user, ".Woofmere", "levels")
    saved = os.path.join(levels, opts.name + ".lvl")
    g = Game(opts.game, ["--editor", "--seed", "5"], user)
    try:
        g.find_window()
        g.expect("editor ready", 120)
        time.sleep(opts.settle)  # the first frames drawn
        click = lambda xy: (g.click(int(xy[0]), int(xy[1])), time.sleep(0.15))

        def pick_and_put(entry, cells):
            click(entry)
            for r, c in cells:
                click(cell(r, c))

        # Resize 10 x 10 to 9 x 8.
        for b in ("REMOVERIGHT", "REMOVERIGHT", "REMOVEDOWN"):
            click(BUTTONS[b])
        # Four colours in, then a random fill from them.
        for i in range(4):
            click(CHIPS[i])
        click(BUTTONS["RANDOM"])
        # Chip creators over every column, two rows of breakable cells, a
        # chain, a double chain, a bomb, another scene.
        pick_and_put(TOOLS["creator"], [(0, c) for c in range(COLS)])
        pick_and_put(TILE_KINDS[2], [(ROWS - 1, c) for c in range(COLS)])
        pick_and_put(TILE_KINDS[3], [(ROWS - 2, c) for c in (2, 3, 4, 5)])
        pick_and_put(TOOLS["chain"], [(4, 1)])
        pick_and_put(TOOLS["chain2"], [(4, 6)])
        pick_and_put(BONUSES[104], [(2, 3)])
        click(BUTTONS["nextback"])
        g.move(700, 600)
        time.sleep(0.5)
        g.shot(opts.out, "editor-built.png")

        # Save under a new name through the chooser; not played yet.
        click(BUTTONS["SAVE"])
        time.sleep(0.5)
        xdo("type", "--delay", "60", opts.name)
        time.sleep(0.3)
        g.shot(opts.out, "chooser-save.png")
        click(CHOOSER["OK"])
        time.sleep(0.6)
        click(POPUP["no"])
        time.sleep(0.6)
        if not os.path.exists(saved):
            raise Failure(f"nothing saved at {saved}")
        log(f"saved {saved}")

        # New board, then the saved one opened again through the chooser.
        click(BUTTONS["NEW"])
        click(BUTTONS["LOAD"])
        time.sleep(0.5)
        click(CHOOSER["MINE"])
        time.sleep(0.3)
        g.shot(opts.out, "chooser-open.png")
        click(CHOOSER["row0"])
        click(CHOOSER["OK"])
        time.sleep(0.6)

        # Lines already standing (the red squares) broken by other colours.
        chips, _ = read_level(saved)
        fixes = repairs(chips, [1, 2, 3, 4])
        log(f"lines to break: {fixes}")
        for r, c, k in fixes:
            pick_and_put(CHIPS[k - 1], [(r, c)])
        g.move(700, 600)
        time.sleep(0.5)
        g.shot(opts.out, "editor-reloaded.png")

        # Saved over itself (the name is offered), then played at once.
        click(BUTTONS["SAVE"])
        time.sleep(0.5)
        click(CHOOSER["OK"])
        time.sleep(0.6)
        click(POPUP["yes"])  # replace
        time.sleep(0.8)
        click(POPUP["yes"])  # play it now
        g.expect("state NORMAL", 60)
        time.sleep(1.0)
        g.shot(opts.out, "played.png")
        check = subprocess.run([opts.game, "--check-level", saved], capture_output=True, text=True, timeout=120)
        log("check-level: " + check.stdout.strip().replace("\n", " | "))
        if check.returncode != 0:
            raise Failure("the saved level fails the level checks")
        g.close()
        if opts.out:
            shutil.copy(saved, opts.out)
        shutil.rmtree(user, ignore_errors=True)
    except Failure:
        g.dump()
        g.close()
        raise


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--game", required=True)
    p.add_argument("--out", default="")
    p.add_argument("--name", default="meadow-trial")
    p.add_argument("--settle", type=float, default=5.0)
    opts = p.parse_args()
    opts.game = os.path.abspath(opts.game)
    if opts.out:
        os.makedirs(opts.out, exist_ok=True)
    if not shutil.which("xdotool"):
        print("editor session: xdotool is missing (tools/install-deps.sh installs it)")
        sys.exit(1)
    xvfb = start_xvfb() if not os.environ.get("DISPLAY") else None
    try:
        session(opts)
    except Failure as e:
        print("FAIL: " + str(e))
        sys.exit(1)
    finally:
        if xvfb:
            xvfb.terminate()
            xvfb.wait()
    print("editor session: ok")


if __name__ == "__main__":
    main()

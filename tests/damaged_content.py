#!/usr/bin/env python3
"""Damages one content file of a copy of the game folder at a time
(truncated, random bytes, empty), plays a short level headless on it, and
checks the damaged file is named in the output and that the run neither
crashes nor ends with status 0 for a run it could not do as asked."""
import argparse
import glob
import os
import random
import shutil
import subprocess
import sys

# (what the row damages, the files it damages, the name the output must hold)
FILES = [
    ("tiles", ["data/tiles.dat"], "tiles.dat"),
    ("frames", ["data/frames.dat"], "frames.dat"),
    ("bonus chips", ["data/bonusy.dat"], "bonusy.dat"),
    ("particles", ["data/particles.dat"], "particles.dat"),
    ("play screen gui", ["gfx/gui/mainGame/game.gui"], "game.gui"),
    ("win screen gui", ["gfx/gui/winScreen/winScreen.gui"], "winScreen.gui"),
    ("backgrounds", "gfx/backgrounds/back-*.jpg", "gfx/backgrounds/back-"),
]
KINDS = ["truncated", "random", "empty"]
CRASH_SIGNS = ["AddressSanitizer", "runtime error:", "LeakSanitizer", "Segmentation fault"]


def damage(data, kind, rng):
    if kind == "truncated":
        return data[: len(data) // 2]
    if kind == "random":
        return bytes(rng.getrandbits(8) for _ in range(len(data)))
    return b""


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game", required=True)
    ap.add_argument("--content", required=True)
    ap.add_argument("--work", required=True)
    # Loading ends and the level is on the board by then.
    ap.add_argument("--frames", default="700")
    ap.add_argument("--kinds", default=",".join(KINDS))
    args = ap.parse_args()

    shutil.rmtree(args.work, ignore_errors=True)
    folder = os.path.join(args.work, "game")
    shutil.copytree(args.content, folder, symlinks=True)
    rng = random.Random(20)
    failures = []
    for what, files, name in FILES:
        paths = sorted(glob.glob(os.path.join(folder, files))) if isinstance(files, str) else [
            os.path.join(folder, f) for f in files]
        if not paths:
            failures.append(f"{what}: no such content file {files}")
            continue
        originals = {p: open(p, "rb").read() for p in paths}
        for kind in args.kinds.split(","):
            for p, data in originals.items():
                with open(p, "wb") as f:
                    f.write(damage(data, kind, rng))
            user = os.path.join(args.work, "user")
            shutil.rmtree(user, ignore_errors=True)
            run = subprocess.run(
                [args.game, "--headless", "--skip-drawing", "--fixed-delta", "--seed", "1", "--frames", args.frames,
                 "--level", "1", "--bot", "--data", folder, "--user-dir", user],
                stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=300)
            out = run.stdout.decode("utf-8", "replace")
            row = f"{what} {kind}"
            if run.returncode < 0 or any(sign in out for sign in CRASH_SIGNS):
                failures.append(f"{row}: crashed (status {run.returncode})")
            elif run.returncode == 0:
                failures.append(f"{row}: ended with status 0")
            if name not in out:
                failures.append(f"{row}: the output never names {name}")
            print(f"{row}: status {run.returncode}, "
                  f"{'named' if name in out else 'NOT named'}", flush=True)
        for p, data in originals.items():
            with open(p, "wb") as f:
                f.write(data)
    shutil.rmtree(args.work, ignore_errors=True)
    for f in failures:
        print("FAIL " + f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

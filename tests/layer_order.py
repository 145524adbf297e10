#!/usr/bin/env python3
"""Fails when a source file includes a header of a folder above its own.

The game's folders form layers, lowest first:
    platform, core, data, gui, board, fx, campaign, screens, app
A file may include headers of its own folder and of the folders below it.
"""
import os
import re
import sys

LAYERS = ["platform", "core", "data", "gui", "board", "fx", "campaign", "screens", "app"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z]+)/[^"]+"', re.M)


def main():
    src = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "src")
    rank = {name: i for i, name in enumerate(LAYERS)}
    wrong = []
    unknown = sorted(d for d in os.listdir(src) if os.path.isdir(os.path.join(src, d)) and d not in rank)
    for folder in LAYERS:
        path = os.path.join(src, folder)
        if not os.path.isdir(path):
            continue
        for name in sorted(os.listdir(path)):
            if not name.endswith((".h", ".cpp")):
                continue
            with open(os.path.join(path, name), encoding="utf-8") as f:
                text = f.read()
            for target in INCLUDE.findall(text):
                if target in rank and rank[target] > rank[folder]:
                    wrong.append(f"src/{folder}/{name} includes {target}/ (above {folder}/)")
    for d in unknown:
        wrong.append(f"src/{d}/ has no place in the layer order; add it to LAYERS, the README and CMakeLists.txt")
    for line in wrong:
        print(line)
    if wrong:
        print(f"{len(wrong)} include(s) against the layer order " + " -> ".join(LAYERS))
        return 1
    print("layer order kept: " + " -> ".join(LAYERS))
    return 0


if __name__ == "__main__":
    sys.exit(main())

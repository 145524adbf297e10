#!/usr/bin/env python3
"""The play log's upload against servers on this machine's loopback.

answering: a small http.server collects the POSTs of a headless run in which
  the bot plays a short timed level until it has ended twice (won or lost,
  then restarted); each level ended must arrive as one multipart/form-data
  POST with the record's fields, in the order played.
silent:    a server that accepts the connection and never answers; the game
  must end within 3 s of the connection and say so in one line.
closed:    a port where nothing listens; the game ends and says so in one line.

Usage: play_log_upload.py --game build/woofmere --game-dir build/game --level-file tests/data/timed-short.lvl
                          --out DIR
"""

import argparse
import email.parser
import email.policy
import http.server
import os
import shutil
import socket
import subprocess
import sys
import threading
import time

FIELDS_HEAD = ["version", "playerName", "id", "nrLevelu", "nrStageu", "zaliczony", "levelTime", "levelTimeMS",
               "byloContinue", "score", "matchType", "puzzlesAtLevel", "availableChips", "chipsCount",
               "tilesToBrake", "lastTileBrakeTime", "biggestMatch", "iloscMatch3", "match4", "match5", "match6",
               "match6orMore"] + [f"powerUp{i}" for i in range(1, 11)]
FIELDS_TAIL = [f"bonus{j}_usage" for j in range(1, 7)] + ["avgChain"]


def fail(msg):
    print("FAIL: " + msg, flush=True)
    sys.exit(1)


def game_folder(src, out, server_line):
    """A game folder of links to the built one, with both switch files."""
    src = os.path.abspath(src)
    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    for name in os.listdir(src):
        os.symlink(os.path.join(src, name), os.path.join(out, name))
    open(os.path.join(out, "playLog.txt"), "w").close()
    with open(os.path.join(out, "playlog-net.txt"), "w") as f:
        f.write(server_line + "\n")
    return out


def run_game(args, folder, user, frames, extra_env=None):
    env = dict(os.environ, WOOFMERE_PLAY_FEED="1", SDL_AUDIODRIVER="dummy")
    env.update(extra_env or {})
    cmd = [os.path.abspath(args.game), "--headless", "--skip-drawing", "--fixed-delta", "--seed", "7", "--data", folder, "--user-dir", user,
           "--level", os.path.abspath(args.level_file), "--bot", "--frames", str(frames)]
    r = subprocess.run(cmd, capture_output=True, text=True, env=env, timeout=900)
    return r, time.monotonic()


def parse_form(handler, body):
    ctype = handler.headers.get("Content-Type", "")
    msg = email.parser.BytesParser(policy=email.policy.HTTP).parsebytes(
        b"Content-Type: " + ctype.encode() + b"\r\n\r\n" + body)
    if not msg.is_multipart():
        fail("the body is not multipart: " + ctype)
    fields = []
    for part in msg.iter_parts():
        fields.append((part.get_param("name", header="content-disposition"),
                       part.get_payload(decode=True).decode("utf-8")))
    return fields


def answering(args):
    posts = []

    class Handler(http.server.BaseHTTPRequestHandler):
        protocol_version = "HTTP/1.0"

        def do_POST(self):
            n = int(self.headers["Content-Length"])
            body = self.rfile.read(n)
            posts.append((self.path, self.request_version, self.headers.get("Host"), len(body), n,
                          parse_form(self, body)))
            self.send_response(200)
            self.end_headers()
            self.wfile.write(b"ok\n")

        def log_message(self, *a):
            pass

    server = http.server.HTTPServer(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    port = server.server_address[1]
    folder = game_folder(args.game_dir, os.path.join(args.out, "answering-game"), f"127.0.0.1:{port}")
    r, _ = run_game(args, folder, os.path.join(args.out, "answering-user"), args.frames)
    server.shutdown()
    ended = [l for l in r.stdout.splitlines() if l.startswith("feed: ") and "-summary ready" in l]
    print(f"levels ended: {len(ended)}, posts: {len(posts)}", flush=True)
    if r.returncode != 0:
        fail(f"the game ended with {r.returncode}:\n{r.stdout[-3000:]}")
    if len(ended) < 2:
        fail(f"the bot ended {len(ended)} levels in {args.frames} frames; raise --frames")
    if len(posts) != len(ended):
        fail(f"{len(ended)} levels ended but {len(posts)} POSTs arrived")
    for i, (path, version, host, got, declared, fields) in enumerate(posts, 1):
        if path != "/playlogs/woofmere/playlog.php" or version != "HTTP/1.0" or host != "127.0.0.1":
            fail(f"request {i}: {path} {version} Host {host}")
        if got != declared:
            fail(f"request {i}: Content-Length {declared}, body {got}")
        names = [n for n, _ in fields]
        middle = names[len(FIELDS_HEAD):len(names) - len(FIELDS_TAIL)]
        if names[:len(FIELDS_HEAD)] != FIELDS_HEAD or names[len(names) - len(FIELDS_TAIL):] != FIELDS_TAIL or \
                any(not n.startswith("puzzlePickUpTime_") for n in middle):
            fail(f"request {i}: fields {names}")
        values = dict(fields)
        if values["version"] != "v1.0" or values["id"] != str(i) or values["playerName"] != "Tester":
            fail(f"request {i}: {values}")
        if values["zaliczony"] not in ("1", "0"):
            fail(f"request {i}: zaliczony {values['zaliczony']}")
    print("answering: ok", flush=True)


def silent(args):
    listener = socket.socket()
    listener.bind(("127.0.0.1", 0))
    listener.listen(4)
    port = listener.getsockname()[1]
    accepted = []

    def accept():
        while True:
            try:
                conn, _ = listener.accept()
            except OSError:
                return
            accepted.append((conn, time.monotonic()))

    threading.Thread(target=accept, daemon=True).start()
    folder = game_folder(args.game_dir, os.path.join(args.out, "silent-game"), f"127.0.0.1:{port}")
    r, ended_at = run_game(args, folder, os.path.join(args.out, "silent-user"), args.short_frames)
    listener.close()
    check_one_line(r, "silent")
    if not accepted:
        fail("silent: the game never connected")
    waited = ended_at - accepted[0][1]
    print(f"silent: exit {waited:.2f} s after the connection", flush=True)
    # The game's own budget is 3 s; the rest is the sanitizer build tearing down.
    if waited > 3.0 + args.slack:
        fail(f"silent: the exit took {waited:.2f} s")


def closed(args):
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()  # nothing listens there now
    folder = game_folder(args.game_dir, os.path.join(args.out, "closed-game"), f"127.0.0.1:{port}")
    r, _ = run_game(args, folder, os.path.join(args.out, "closed-user"), args.short_frames)
    check_one_line(r, "closed")


def check_one_line(r, case):
    if r.returncode != 0:
        fail(f"{case}: the game ended with {r.returncode}:\n{r.stdout[-3000:]}")
    lines = [l for l in r.stdout.splitlines() if l.startswith("Play log:")]
    if len(lines) != 1 or "0 of" not in lines[0]:
        fail(f"{case}: expected one line about the upload, got {lines}")
    print(f"{case}: {lines[0]}", flush=True)


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--game", required=True)
    p.add_argument("--game-dir", required=True)
    p.add_argument("--out", required=True)
    p.add_argument("--level-file", required=True)
    p.add_argument("--frames", type=int, default=3000)
    p.add_argument("--short-frames", type=int, default=1600)
    p.add_argument("--slack", type=float, default=1.0)
    p.add_argument("--only", choices=["answering", "silent", "closed"])
    args = p.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for case in (answering, silent, closed):
        if not args.only or args.only == case.__name__:
            case(args)


if __name__ == "__main__":
    main()

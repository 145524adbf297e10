#!/bin/sh
# Plays a level with the bot in a real window under each given game binary,
# interleaved over several rounds, and prints per binary the median and the
# spread (lowest..highest) over the rounds of: process CPU ms per frame
# (median frame), its 99th percentile, frames over 25 ms and peak memory.
# Comparing binaries in one run keeps a shared machine's load out of the
# comparison.
#
#   bench/play_rounds.sh [-r ROUNDS] [-l LEVEL] [-f FRAMES] [-s] [-o FRAME] BINARY...
#
# -s covers the desktop (full screen) instead of a 1024 x 768 window.
# -o opens the options overlay (the play screen's menu button) at FRAME
# with nobody playing, and measures it standing open from 120 frames later.
# Needs DISPLAY (an Xvfb with Mesa's software GL: LIBGL_ALWAYS_SOFTWARE=1).
set -e
rounds=5 level=184 frames=1500 full="" overlay=""
while getopts r:l:f:so: opt; do
  case $opt in
    r) rounds=$OPTARG ;;
    l) level=$OPTARG ;;
    f) frames=$OPTARG ;;
    s) full=1 ;;
    o) overlay=$OPTARG ;;
    *) exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[ $# -gt 0 ] || { echo "usage: $0 [-r ROUNDS] [-l LEVEL] [-f FRAMES] [-s] [-o FRAME] BINARY..." >&2; exit 2; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
play="--bot" from=300
if [ -n "$overlay" ]; then
  # The menu button sits at (900, 734) on the 1024 x 768 canvas.
  printf '%s click 900 734\n' "$overlay" > "$out/overlay.txt"
  play="--script $out/overlay.txt" from=$((overlay + 120))
fi
i=0
while [ $i -lt "$rounds" ]; do
  n=0
  for bin in "$@"; do
    n=$((n + 1))
    user="$out/user-$n"
    rm -rf "$user"
    mkdir -p "$user/.Woofmere/Data"
    if [ -n "$full" ]; then
      # The player's settings ask for full screen; no --windowed.
      printf 'settings {\n\tfullScreen = 1\n}\n' > "$user/.Woofmere/Data/settings.dat"
      mode=""
    else
      mode="--windowed"
    fi
    game_dir=$(dirname "$bin")/game
    (cd "$game_dir" && "$bin" $mode --user-dir "$user" --level "$level" $play --seed 5 \
        --frames "$frames" --bench --bench-from "$from") > "$out/run-$n-$i.txt" 2>&1 || true
    awk -v n=$n '
      /process cpu ms\/frame/ { pm = $6; pp = $8 }
      /frames over 25 ms/ { late = $6 }
      /peak memory/ { mem = $4 }
      END { print n, pm, pp, late, mem }' "$out/run-$n-$i.txt" >> "$out/figures.txt"
  done
  i=$((i + 1))
done
echo "level $level, $frames frames ($((frames - from)) measured), $rounds rounds${full:+, full screen}${overlay:+, options overlay open}"
echo "binary: process CPU ms/frame median | p99 | frames over 25 ms | peak MiB  (median, lowest..highest over rounds)"
n=0
for bin in "$@"; do
  n=$((n + 1))
  for col in 2 3 4 5; do
    awk -v n=$n -v c=$col '$1 == n { print $c }' "$out/figures.txt" | sort -g > "$out/col"
    cnt=$(wc -l < "$out/col")
    med=$(awk -v k=$(( (cnt + 1) / 2 )) 'NR == k' "$out/col")
    lo=$(head -1 "$out/col")
    hi=$(tail -1 "$out/col")
    eval "c$col=\"$med ($lo..$hi)\""
  done
  echo "$bin: $c2 | $c3 | $c4 | $c5"
done

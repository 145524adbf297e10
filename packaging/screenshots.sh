#!/bin/sh
# Retakes the software-centre listing's screenshots with the game's own
# harness. Seeded bot play on the fixed clock: the same build gives the same
# pictures. Shrunk to 800 x 600 in 256 colours with ImageMagick's convert,
# so they stay small in the repository.
#   packaging/screenshots.sh BUILD_DIR
set -e
build="${1:?usage: $0 BUILD_DIR}"
out="$(cd "$(dirname "$0")" && pwd)/screenshots"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# level:frames, picked for a moment with the board in plain view
for shot in 1:1200 87:1500 170:1500; do
  level=${shot%%:*}
  frames=${shot#*:}
  SDL_AUDIODRIVER=dummy "$build/woofmere" --headless --fixed-delta --seed 7 --level "$level" --bot \
    --frames "$frames" --user-dir "$tmp/user-$level" --screenshot "$tmp/level-$level.png" >/dev/null
  convert "$tmp/level-$level.png" -strip -resize 800x600 +dither -colors 256 "PNG8:$out/level-$level.png"
done

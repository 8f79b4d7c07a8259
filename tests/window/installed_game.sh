#!/usr/bin/env bash
# Installs into a throw-away prefix and starts the game from there, as far as its title screen.
set -euo pipefail
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

"$1" --install "$2" --prefix "$work/prefix" >/dev/null
# The desktop entry names the program and the icon as they are installed.
entry="$work/prefix/share/applications/bubblewick.desktop"
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
icon=$(sed -n 's/^Icon=//p' "$entry")
test -x "$work/prefix/bin/$program"
# A PNG's header holds its width and height from byte 16, as two big-endian words.
size=$(od -An -tx1 -j16 -N8 "$work/prefix/share/icons/hicolor/256x256/apps/$icon.png" | tr -d ' ')
test "$size" = 0000010000000100

cd /
touch "$work/log"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$work/prefix/bin/bubblewick" --data-dir "$work/data" 2>>"$work/log" &
for _ in {1..600}; do
    grep -q 'onNodeEvent:enter' "$work/log" && break
    sleep 0.1
done
kill -TERM $!
wait $!
cat "$work/log"
# The title screen is the first window to take the back key.
grep -q 'onNodeEvent:enter' "$work/log"
# A fault, or a file that is missing or damaged ("PATH: what is wrong with it").
if grep -E 'SCRIPT ERROR|^error: |^[^ ]+\.[A-Za-z0-9]+: ' "$work/log"; then exit 1; fi

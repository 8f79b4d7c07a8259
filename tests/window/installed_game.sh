#!/usr/bin/env bash
# Installs into a throw-away prefix and starts the game from there, as far as its title screen.
set -euo pipefail
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

"$1" --install "$2" --prefix "$work/prefix" >/dev/null
test -s "$work/prefix/share/applications/bubblewick.desktop"
test -s "$work/prefix/share/icons/hicolor/256x256/apps/bubblewick.png"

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
! grep -q -E 'SCRIPT ERROR|no such file' "$work/log"

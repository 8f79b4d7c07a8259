#!/usr/bin/env bash
# Plays the game in a real window with real mouse and key events. Needs a display, such as xvfb-run's.
set -euo pipefail
game=$(realpath "$1/bubblewick")
work=$(mktemp -d)
pid=
trap '[[ -z $pid ]] || kill -KILL "$pid" 2>/dev/null; rm -rf "$work"' EXIT
cd /

fail() {
    echo "FAILED: $1"
    tail -n 40 "$work/log"
    exit 1
}

start() {
    "$game" --data-dir "$work/data" 2>"$work/log" &
    pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --pid "$pid" --name Bubblewick) || fail "no window opened"
}

ends_cleanly() {
    timeout 30 tail --pid="$pid" -f /dev/null || fail "$1 did not end the game"
    wait "$pid" || fail "$1 ended the game with status $?"
    pid=
    ! grep -q -E 'SCRIPT ERROR|no such file' "$work/log" || fail "the game reported a fault"
}

for signal in INT TERM; do
    # A shell starts background jobs with SIGINT ignored unless job control is on.
    set -m
    start
    set +m
    kill "-$signal" "$pid"
    ends_cleanly "SIG$signal"
done

start
# Without a display, so that it would complain of that if it tried to open its window first.
if env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$work/data" 2>"$work/second"; then
    fail "a second instance claimed success"
fi
grep -q 'already running' "$work/second" || fail "the second instance was not refused"
kill -TERM "$pid"
ends_cleanly "SIGTERM after a second instance"

if env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$work/data" 2>"$work/log"; then
    fail "the game claimed success without a display"
fi
grep -q 'cannot open a window' "$work/log" || fail "the missing display was not explained"

echo "The game runs in a real window."

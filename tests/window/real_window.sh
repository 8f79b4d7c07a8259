#!/usr/bin/env bash
# Plays the game in a real window with real mouse and key events. Needs a bare display, such as xvfb-run's.
set -euo pipefail
# shellcheck source=tests/window/window_play.sh
source "$(dirname "$(realpath "$0")")/window_play.sh"
game=$(realpath "$1/bubblewick")
drive=$(realpath "$1/bubblewick-drive")
work=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; wait 2>/dev/null; rm -rf "$work"' EXIT
cd /
touch "$work/log"

# In design units.
readonly quit_button='195 453' titles_button='54 982' settings_button='586 982'

ended() { ! kill -0 "$pid" 2>/dev/null; }

cpu_ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
rests() {
    local before
    before=$(cpu_ticks)
    sleep 1
    (($(cpu_ticks) - before <= 2))
}

has_size() { measure && ((WIDTH == $1 && HEIGHT == $2)); }
resize() {
    xdotool windowmove "$window" 100 50 windowsize "$window" "$1" "$2"
    await "the size $1 by $2" has_size "$1" "$2"
}

# press KEY LINE
press() {
    mark
    xdotool key "$1"
    await "\"$2\" after $1" logged "$2"
}

ends_cleanly() {
    await "the end after $1" ended
    wait "$pid" || fail "$1 ended the game with status $?"
    ! grep -q -E 'SCRIPT ERROR|no such file' "$work/log" || fail "the game reported a fault"
}

# refuses LINE: without a display, so a game that got as far as its window complains of that.
refuses() {
    local said
    ! said=$(env -u DISPLAY -u WAYLAND_DISPLAY "$game" --data-dir "$work/data" 2>&1) || fail "it claimed success: $said"
    [[ $said == *"$1"* && $said != *$'\n'* ]] || fail "expected one line with \"$1\", not: $said"
}

start_window_manager

echo "-- the first window fits the display, in proportion"
start
measure
read -r _ display_height < <(xdotool getdisplaygeometry)
((HEIGHT < display_height && (WIDTH * 1136 / HEIGHT - 640) ** 2 <= 4)) || fail "the window is $WIDTH by $HEIGHT"
refuses 'already running'

echo "-- from the title to the map, in a wide window"
resize 1000 600
click "$start_button"
await "the daily award" opened award
await "the award's gold" click_for "$collect_button" recorded bubblegold 110

echo "-- minimised, it rests; restored, it plays on"
xdotool windowminimize "$window"
await "the minimised game to rest" rests
xdotool windowactivate "$window"
await "the focus" focused

echo "-- in a tall window, a drag that leaves the window moves the map, and the wheel brings it back"
resize 360 900
point_at "$first_level"
xdotool mousedown 1 mousemove_relative 600 400 mouseup 1
click "$first_level"
click "$settings_button"
await "the settings, which the first level's dialog covers if the drag was lost" opened set
press Escape "$takes_back_key"
await "the first level" wheel_down_to_first_level

echo "-- the back key leads to the map, the title and the question; its button quits"
xdotool key Escape
await "the titles" click_for "$titles_button" opened title
press Escape "$takes_back_key"
press BackSpace "$takes_back_key"
press Escape "${first_show_of}exit"
await "the end of the game" click_for "$quit_button" ended 2>/dev/null
ends_cleanly "the quit button"

echo "-- the other ways out"
start
xdotool key alt+F4
ends_cleanly "closing the window"
start
kill -INT "$pid"
ends_cleanly SIGINT
start
xdotool windowminimize "$window"
await "the minimised game to rest" rests
kill -TERM "$pid"
ends_cleanly "SIGTERM while minimised"
recorded bubblegold 110 || fail "the record did not outlast the restarts"

refuses 'cannot open a window'
echo "The game plays in a real window."

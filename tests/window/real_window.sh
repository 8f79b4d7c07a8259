#!/usr/bin/env bash
# Plays the game in a real window with real mouse and key events. Needs a bare display, such as xvfb-run's.
# It waits on the log and the player record, never on the time, so a slow machine only makes it slower.
set -euo pipefail
game=$(realpath "$1/bubblewick")
drive=$(realpath "$1/bubblewick-drive")
work=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; wait 2>/dev/null; rm -rf "$work"' EXIT
cd /
touch "$work/log"

readonly patience_seconds=120
readonly takes_back_key='onNodeEvent:enter' first_show_of='没有初始化：'
# In design units.
readonly start_button='320 215' collect_button='320 142' quit_button='195 453'
readonly first_level='250 451' titles_button='54 982' settings_button='586 982'

fail() {
    tail -n 40 "$work/log"
    echo "FAILED: $1"
    exit 1
}

# await WHAT COMMAND...: repeats the command until it succeeds.
await() {
    local deadline=$((SECONDS + patience_seconds))
    until "${@:2}"; do
        ((SECONDS < deadline)) || fail "waited in vain for $1"
        sleep 0.1
    done
}

# `logged` looks only at the lines that follow the last mark.
mark() { marked=$(wc -l <"$work/log"); }
logged() { (($(tail -n "+$((marked + 1))" "$work/log" | grep -c -F "$1") > 0)); }

# A window takes the back key at the end of its first show.
opened() { (($(sed -n "/^$first_show_of$1\$/,\$p" "$work/log" | grep -c -F "$takes_back_key") > 0)); }

# From a copy, because the running game holds its folder.
recorded() {
    rm -rf "$work/copy"
    cp -r "$work/data" "$work/copy" 2>/dev/null &&
        [[ $("$drive" --data-dir "$work/copy" <<<"{\"do\": \"get\", \"key\": \"$1\"}" 2>/dev/null) == *"\"value\":$2}" ]]
}

ended() { ! kill -0 "$pid" 2>/dev/null; }

cpu_ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
rests() {
    local before
    before=$(cpu_ticks)
    sleep 1
    (($(cpu_ticks) - before <= 2))
}

# Sets WIDTH and HEIGHT.
measure() { eval "$(xdotool getwindowgeometry --shell "$window")"; }
has_size() { measure && ((WIDTH == $1 && HEIGHT == $2)); }
resize() {
    xdotool windowmove "$window" 100 50 windowsize "$window" "$1" "$2"
    await "the size $1 by $2" has_size "$1" "$2"
}

# point_at 'X Y': the screen is as large as fits, in the middle of the window.
point_at() {
    measure
    awk -v w="$WIDTH" -v h="$HEIGHT" '{
        scale = w / 640 < h / 1136 ? w / 640 : h / 1136
        printf "mousemove --window '"$window"' %d %d\n", w / 2 + ($1 - 320) * scale, h / 2 - ($2 - 568) * scale
    }' <<<"$1" | xdotool -
}
click() {
    point_at "$1"
    xdotool click 1
}

# click_for 'X Y' COMMAND...: for a button that may still be on its way to that place.
click_for() { "${@:2}" || { click "$1" && false; }; }

# The click comes first, because it stops the glide that the wheel starts.
wheel_down_to_first_level() {
    click_for "$first_level" opened start || { xdotool click --repeat 10 --delay 5 5 && false; }
}

# press KEY LINE
press() {
    mark
    xdotool key "$1"
    await "\"$2\" after $1" logged "$2"
}

focused() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$window" ]]; }

start() {
    : >"$work/log"
    mark
    # A shell starts background jobs with SIGINT ignored.
    env --default-signal=INT "$game" --data-dir "$work/data" 2>>"$work/log" &
    pid=$!
    await "the title screen" logged "$takes_back_key"
    window=$(timeout "$patience_seconds" xdotool search --sync --all --onlyvisible --pid "$pid" --name Bubblewick) ||
        fail "no window opened"
    await "the focus" focused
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

# Without the restoring animation, which on a busy machine can swallow the first pointer events after a restore.
mkdir -p "$work/openbox"
sed 's|<animateIconify>yes<|<animateIconify>no<|' /etc/xdg/openbox/rc.xml >"$work/openbox/rc.xml"
XDG_CONFIG_HOME=$work XDG_CACHE_HOME=$work openbox --startup "touch $work/managed" &>/dev/null &
await "the window manager" test -e "$work/managed"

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

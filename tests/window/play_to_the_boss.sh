#!/usr/bin/env bash
# Plays the game from its first start through the tutorials to the boss of level 12, in a real window with real mouse
# events, as a new player would. Needs a bare display, such as xvfb-run's, and the programs of a build:
#
#   xvfb-run --auto-servernum --server-args='-screen 0 1920x1080x24' tests/window/play_to_the_boss.sh build
#
# It cannot ask the game anything, so it looks: window_aim reads the window's pixels, takes the bubbles and the
# buttons that it sees, and gives the autoplayer's aim. It waits on the log, the player record and the screen, never on
# the time, so a slow machine only makes it slower.
set -euo pipefail
build=$(realpath "$1")
game=$build/bin/bubblewick
drive=$build/bin/bubblewick-drive
aim=$build/tests/window_aim
readonly last_level=${2:-12}
work=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; wait 2>/dev/null; rm -rf "$work"' EXIT
cd /
touch "$work/log"

readonly patience_seconds=120
# A level, with its losses and tries again, is given this long.
readonly level_patience_seconds=900
readonly takes_back_key='onNodeEvent:enter' first_show_of='没有初始化：'
# In design units.
readonly start_button='320 215' collect_button='320 142' first_level='250 451' basket='116 166'
readonly vip_close='591 1010' give_up='320 245' title_share='195 333' title_claim='435 333'
readonly map_lives_button='282 1095' map_gold_button='600 1095'
readonly lost_map='202 338' lost_retry='438 338' result_retry='210 379' result_next='440 379' level_start='320 342'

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

mark() { marked=$(wc -l <"$work/log"); }
logged() { (($(tail -n "+$((marked + 1))" "$work/log" | grep -c -F "$1") > 0)); }
opened() { (($(sed -n "/^$first_show_of$1\$/,\$p" "$work/log" | grep -c -F "$takes_back_key") > 0)); }

# recorded KEY PATTERN: from a copy, because the running game holds its folder.
# shellcheck disable=SC2027 # The pattern is left unquoted on purpose.
recorded() {
    rm -rf "$work/copy"
    cp -r "$work/data" "$work/copy" 2>/dev/null &&
        [[ $("$drive" --data-dir "$work/copy" <<<"{\"do\": \"get\", \"key\": \"$1\"}" 2>/dev/null) == *"\"value\":"$2"}" ]]
}
# A won level keeps its score and one to three stars.
won() { recorded "tower$1" '"'*':'[123]'"'; }

measure() { eval "$(xdotool getwindowgeometry --shell "$window")"; }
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
click_for() { "${@:2}" || { click "$1" && false; }; }

# coloured COLOUR 'X Y': the button at that point, as the player sees it.
coloured() {
    local x y
    read -r x y <<<"$2"
    [[ $("$aim" "$window" "$x" "$y") == "$1" ]]
}

wheel_down_to_first_level() {
    click_for "$first_level" opened start || { xdotool click --repeat 10 --delay 5 5 && false; }
}

focused() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$window" ]]; }

start() {
    : >"$work/log"
    mark
    env --default-signal=INT "$game" --data-dir "$work/data" 2>>"$work/log" &
    pid=$!
    await "the title screen" logged "$takes_back_key"
    window=$(timeout "$patience_seconds" xdotool search --sync --all --onlyvisible --pid "$pid" --name Bubblewick) ||
        fail "no window opened"
    await "the focus" focused
}

faultless() { ! grep -q -E 'SCRIPT ERROR|no such file' "$work/log" || fail "the game reported a fault"; }

# With TRACE set to a folder, each answer is said, and the window before it is kept there as a picture.
traced=0

# Each dialog that can stand over a level, told by the colours of its buttons, and the way on from it.
# Counts what it met in `losses` and `wins`.
answer_dialog() {
    local answer
    ! { coloured green "$map_lives_button" && coloured green "$map_gold_button"; } || fail "level $level led to the map"
    if coloured blue "$vip_close"; then
        answer="$vip_close the VIP offer's close"
    elif coloured blue "$give_up"; then
        # The offer to play on, which this player turns down.
        answer="$give_up giving up"
        ((++losses))
    elif coloured blue "$title_share" && coloured green "$title_claim"; then
        answer="$title_claim the new title's claim"
    elif coloured blue "$lost_map" && coloured amber "$lost_retry"; then
        answer="$lost_retry trying again"
    elif coloured amber "$result_retry" && coloured green "$result_next"; then
        answer="$result_next the next level"
    elif coloured green "$level_start"; then
        answer="$level_start the start"
    else
        return 0
    fi
    [[ -z ${TRACE:-} ]] || { echo "  level $level: ${answer#* * }" && import -window "$window" "$TRACE/$((++traced)).png"; }
    click "${answer%"${answer#* * }"}"
}

# play LEVEL: from wherever the last level left off, to this one won. The record is read only under a dialog, which
# every end of a level brings, so that a sinking grid is not left to sink while it is read.
play() {
    local deadline=$((SECONDS + level_patience_seconds)) shots=0 losses=0 seen x y
    while ((SECONDS < deadline)); do
        seen=$("$aim" "$window")
        case $seen in
        shoot*)
            read -r _ x y <<<"$seen"
            click "$x $y"
            ((++shots))
            ;;
        swap) click "$basket" ;;
        dialog)
            if won "$1"; then
                faultless
                echo "level $1: won after $shots shots and $losses losses"
                return
            fi
            answer_dialog
            ;;
        wait) ;;
        *) fail "window_aim said: $seen" ;;
        esac
    done
    fail "level $1 was not won after $shots shots and $losses losses"
}

# Without the restoring animation, which on a busy machine can swallow the first pointer events after a restore.
mkdir -p "$work/openbox"
sed 's|<animateIconify>yes<|<animateIconify>no<|' /etc/xdg/openbox/rc.xml >"$work/openbox/rc.xml"
XDG_CONFIG_HOME=$work XDG_CACHE_HOME=$work openbox --startup "touch $work/managed" &>/dev/null &
await "the window manager" test -e "$work/managed"

echo "-- the first start: the title, the daily award and the map"
start
await "the daily award" click_for "$start_button" opened award
await "the award's gold" click_for "$collect_button" recorded bubblegold 110
await "the first level" wheel_down_to_first_level

echo "-- through the tutorials to the boss"
for ((level = 1; level <= last_level; ++level)); do
    play "$level"
done
echo "The game was played to level $last_level in a real window."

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
# shellcheck source=tests/window/window_play.sh
source "$(dirname "$(realpath "$0")")/window_play.sh"
build=$(realpath "$1")
# shellcheck disable=SC2034 # Read by the shared start.
game=$build/bin/bubblewick
# shellcheck disable=SC2034
drive=$build/bin/bubblewick-drive
aim=$build/tests/window_aim
readonly last_level=${2:-12}
work=$(mktemp -d)
trap 'kill -KILL $(jobs -p) 2>/dev/null || true; wait 2>/dev/null; rm -rf "$work"' EXIT
cd /
touch "$work/log"

# A level, with its losses and tries again, is given this long.
readonly level_patience_seconds=900
# In design units.
readonly basket='116 166'
readonly vip_close='591 1010' give_up='320 245' title_share='195 333' title_claim='435 333'
readonly map_lives_button='282 1095' map_gold_button='600 1095'
readonly lost_map='202 338' lost_retry='438 338' result_retry='210 379' result_next='440 379' level_start='320 342'

# A won level keeps its score and one to three stars.
won() { recorded "tower$1" '"'*':'[123]'"'; }

# coloured COLOUR 'X Y': the button at that point, as the player sees it.
coloured() {
    local x y
    read -r x y <<<"$2"
    [[ $("$aim" "$window" "$x" "$y") == "$1" ]]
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

start_window_manager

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

# What the scripts that play the game in a real window share: waiting, reading the log and the player record, and
# pointing in design units. Sourced; the caller sets `game`, `drive` and `work` and needs a bare display.
# They wait on the log and the player record, never on the time, so a slow machine only makes them slower.
# shellcheck shell=bash disable=SC2034,SC2154 # It sets what its callers use, and uses what they set.

readonly patience_seconds=120
readonly takes_back_key='onNodeEvent:enter' first_show_of='没有初始化：'
# In design units.
readonly start_button='320 215' collect_button='320 142' first_level='250 451'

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

# recorded KEY PATTERN: from a copy, because the running game holds its folder.
# shellcheck disable=SC2027 # The pattern is left unquoted on purpose.
recorded() {
    rm -rf "$work/copy"
    cp -r "$work/data" "$work/copy" 2>/dev/null &&
        [[ $("$drive" --data-dir "$work/copy" <<<"{\"do\": \"get\", \"key\": \"$1\"}" 2>/dev/null) == *"\"value\":"$2"}" ]]
}

# Sets WIDTH and HEIGHT.
measure() { eval "$(xdotool getwindowgeometry --shell "$window")"; }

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

focused() { [[ $(xdotool getwindowfocus 2>/dev/null) == "$window" ]]; }

# Starts the game on the record in $work/data, and waits for its title screen and its window's focus.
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

# Without the restoring animation, which on a busy machine can swallow the first pointer events after a restore.
start_window_manager() {
    mkdir -p "$work/openbox"
    sed 's|<animateIconify>yes<|<animateIconify>no<|' /etc/xdg/openbox/rc.xml >"$work/openbox/rc.xml"
    XDG_CONFIG_HOME=$work XDG_CACHE_HOME=$work openbox --startup "touch $work/managed" &>/dev/null &
    await "the window manager" test -e "$work/managed"
}

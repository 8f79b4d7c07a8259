#!/usr/bin/env bash
# The autoplayer's command prints one line of figures for each level asked for, and refuses what names no level.
set -euo pipefail
autoplay=$1
lines=$("$autoplay" --levels 2,1,endless --seeds 3 --first-seed 4 --jobs 2)
echo "$lines"

fail() { echo "FAILED: $*" >&2; exit 1; }
[[ $(wc -l <<<"$lines") -eq 3 ]] || fail "expected three lines"
story() { echo "^\\{\"level\":$1,\"runs\":3,\"wins\":[0-3],\"three_stars\":[0-3],\"best_score\":[0-9]+,\"median_score\":[0-9]+,"; }
grep -qE "$(story 2)" <<<"$(sed -n 1p <<<"$lines")" || fail "the first line is not level 2's"
grep -qE "$(story 1)" <<<"$(sed -n 2p <<<"$lines")" || fail "the second line is not level 1's"
grep -qE '^\{"level":"endless","runs":3,"median_chunk_changes":[1-9][0-9]*,"misplaced":0,' <<<"$(sed -n 3p <<<"$lines")" ||
    fail "the endless line lacks its chunk changes, or a bubble was misplaced"

for levels in 3-x 0x endless7; do
    if "$autoplay" --levels "$levels" --seeds 1 >/dev/null 2>&1; then fail "--levels $levels was taken"; fi
done
if "$autoplay" --levels 101 --seeds 1 >/dev/null 2>&1; then fail "a level with no record was played"; fi
echo "command line: all checks passed"

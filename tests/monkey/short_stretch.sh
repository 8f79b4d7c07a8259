#!/usr/bin/env bash
# A short stretch of the monkey: every starting record, with and without a bridge, meets no fault, keeps gold and
# lives from going below zero and finds the way back to the map. Its command refuses what is not a number of runs.
set -euo pipefail
monkey=$1
log=$(mktemp)
trap 'rm -f "$log"' EXIT
line=$("$monkey" --seeds 8 --first-seed 1 --inputs 300 2>"$log") || { cat "$log" >&2; exit 1; }
echo "$line"

fail() { echo "FAILED: $*" >&2; exit 1; }
grep -qE '^monkey: seeds 1 to 8, 2400 inputs, 0 failed runs, ' <<<"$line" || fail "not the summary of eight clean runs"
for seeds in 0 x -3; do
    if "$monkey" --seeds "$seeds" --inputs 1 >/dev/null 2>&1; then fail "--seeds $seeds was taken"; fi
done
echo "monkey: all checks passed"

#!/usr/bin/env bash
# Runs every developer scene unattended; any fault in any of them fails.
set -euo pipefail
scenes=$1
pictures=$(mktemp -d)
trap 'rm -rf "$pictures"' EXIT

names=$("$scenes" --list)
for name in $names; do
    echo "== $name"
    "$scenes" "$name" --frames 300 --screenshot "$pictures/$name.png"
    test -s "$pictures/$name.png"
done

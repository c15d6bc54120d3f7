#!/usr/bin/env bash
# Kills the program that saves the reader's notes and history -9 at random
# moments, again and again, and checks after each kill that every file
# reads whole and no note whose save had returned is lost.
#
#   tests/crash/kill-during-saves.sh [KILLS] [PROGRAM]
#
# KILLS defaults to 60; PROGRAM to build/dev/tests/crash/annotation_save_stress.
set -euo pipefail

kills=${1:-60}
program=${2:-build/dev/tests/crash/annotation_save_stress}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

last=0
failedChecks=0
for ((kill = 1; kill <= kills; kill++)); do
    "$program" run "$data/data" $((last + 1)) > "$data/out" 2> /dev/null &
    pid=$!
    # Between 0.2 and 2 seconds: the edition opens, then the saves run.
    sleep "$((RANDOM % 10 / 5 )).$((RANDOM % 10))"
    kill -9 "$pid"
    wait "$pid" 2> /dev/null || true
    reported=$(grep '^saved ' "$data/out" | tail -n 1 | cut -d ' ' -f 2 || true)
    if [[ -n "$reported" ]]; then
        last=$reported
    fi
    if ! summary=$("$program" check "$data/data" "$last" 2>&1); then
        echo "kill $kill: $summary"
        failedChecks=$((failedChecks + 1))
    fi
done
echo "$kills kills; $last notes saved; $failedChecks checks failed; last check: $summary"
[[ $failedChecks -eq 0 ]]

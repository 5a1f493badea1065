#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one fuzz target for a fixed time from its seed corpus; new
# inputs go to a scratch folder. A crash input is kept beside the build and
# printed so it can be committed to the corpus as a regression case.
# Usage: run-fuzzer.sh TARGET CORPUS_DIR SECONDS
set -uo pipefail
target=$1 corpus=$2 seconds=$3
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
crashes=$(dirname "$target")/crashes
mkdir -p "$crashes"
"$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$crashes/" \
    "$scratch" "$corpus" 2>&1 | grep -E 'Done [0-9]+ runs|stat::number_of_executed_units|ERROR|SUMMARY|Test unit written|==[0-9]+==|deadly'
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] || echo "fuzz: $(basename "$target") failed; crash inputs in $crashes"
exit "$status"

#!/usr/bin/env bash
# Prints where a run of scripts/test.sh spent its time: each stage, the ten costliest build
# steps of each build (from Ninja's log) and the ten costliest tests (from CTest's log).
#   ci_times.sh BUILD_FOLDER
set -uo pipefail
build="${1:-build-test}"
stages="$build/stage_times"

echo "--- time by stage (seconds) ---"
if [ -f "$stages" ]; then
    awk '{ name = $1; for (i = 2; i < NF; i++) name = name " " $i; printf "%-28s %6d\n", name, $NF }' "$stages"
fi

# .ninja_log: start and end in milliseconds, then the output's name; a step rebuilt keeps its
# newest line.
costliest_steps() {
    local log="$1/.ninja_log"
    [ -f "$log" ] || return 0
    echo "--- the ten costliest build steps of $1 (seconds) ---"
    awk -F'\t' '!/^#/ { t[$4] = ($2 - $1) / 1000.0 } END { for (o in t) printf "%8.1f  %s\n", t[o], o }' "$log" |
        sort -rn | head -n 10
}
costliest_steps "$build"
costliest_steps build-fuzz

# CTest's report lines: "  12/1590 Test  #345: Suite.Name ......   Passed   3.21 sec".
echo "--- the ten costliest tests (seconds) ---"
cat "$build"/tests.log "$build"/main_line.log 2>/dev/null |
    sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) .* \([0-9.]*\) sec$/\2  \1/p' | sort -rn | head -n 10

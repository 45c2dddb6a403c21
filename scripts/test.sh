#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# runs the fuzz targets and every test. At its end it prints the time of each stage.
#   test.sh              everything, as CI runs it
#   test.sh FOLDER...    a developer's loop: only the test programs of these folders of
#                        tests/ (play, world, ...), built and run; no fuzz stage, no main line
set -euo pipefail
folders=("$@")
cd "$(dirname "$0")/.."
start_all=$SECONDS
t=$SECONDS
bash scripts/deps.sh test
deps_time=$((SECONDS - t))
jobs="$(nproc)"
# A clone in any folder shares the compilations of another (paths taken relative to it).
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1
# The test programs compile with a precompiled header, which ccache takes only so.
export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)

# Each stage's time, one line each, for scripts/ci_times.sh at the end.
mkdir -p build-test
export QV_STAGE_TIMES="$PWD/build-test/stage_times"
echo "deps $deps_time" >"$QV_STAGE_TIMES"
stage() {
    local name="$1" s=$SECONDS rc=0
    shift
    "$@" || rc=$?
    echo "$name $((SECONDS - s))" >>"$QV_STAGE_TIMES"
    return $rc
}
report() {
    echo "total $((SECONDS - start_all))" >>"$QV_STAGE_TIMES"
    bash scripts/ci_times.sh build-test || true
}

if [ -f build-test/CMakeCache.txt ] && ! grep -q "CMAKE_GENERATOR:INTERNAL=${generator[1]:-Unix Makefiles}\$" build-test/CMakeCache.txt; then
    rm -rf build-test/CMakeCache.txt build-test/CMakeFiles
fi
# The game and its tools at -O1, which runs the play tests about three times as fast with both
# sanitizers still reporting; the tests' own sources at -O0, which compiles faster. Line
# tables are all the debugging information the sanitizers' reports need.
stage configure cmake -S . -B build-test "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_TESTS=ON \
    -DQV_GAME_OPT=-O1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
if [ ${#folders[@]} -gt 0 ]; then
    targets=() labels=""
    for f in "${folders[@]}"; do
        targets+=("qv_${f}_tests")
        labels="${labels:+$labels|}$f"
    done
    stage build cmake --build build-test -j"$jobs" --target "${targets[@]}"
    status=0
    (cd build-test && ASAN_OPTIONS=detect_leaks=0 stage tests ctest --output-on-failure -j"$jobs" -L "^($labels)\$") ||
        status=$?
    report
    exit "$status"
fi
stage build cmake --build build-test -j"$jobs"
main_line='^PlayMainLine\.'

# The main line's chapters play one after another for longer than the rest of the stage takes
# together, on one core: they start first, beside the fuzz targets and the other tests, and
# their report is printed at the end.
log="build-test/main_line.log"
# A session of its own, so that a failure of the fuzz stage stops the whole chain with it.
(
    cd build-test
    s=$SECONDS
    rc=0
    ASAN_OPTIONS=detect_leaks=0 setsid ctest --output-on-failure -j3 -R "$main_line" || rc=$?
    echo "chain (beside the rest) $((SECONDS - s))" >>"$QV_STAGE_TIMES"
    exit $rc
) >"$log" 2>&1 &
chain=$!
trap 'kill -- -"$chain" 2>/dev/null || true; report' EXIT

# Fuzz targets: each run for a fixed number of inputs with leak detection on, from its
# kept seeds and from the game's own files just built (scripts/fuzz.sh, which times its
# build and its runs as stages of their own).
bash scripts/fuzz.sh build-test/game build-test/content

status=0
(cd build-test && ASAN_OPTIONS=detect_leaks=0 stage tests ctest --output-on-failure -j"$jobs" -E "$main_line") 2>&1 |
    tee build-test/tests.log || status=$?
s=$SECONDS
wait "$chain" || status=$?
echo "waiting for the chain $((SECONDS - s))" >>"$QV_STAGE_TIMES"
trap - EXIT
echo "--- the main line, chapter by chapter ---"
cat "$log"
report
exit "$status"

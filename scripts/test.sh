#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# runs the fuzz targets and every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
jobs="$(nproc)"
# A clone in any folder shares the compilations of another (paths taken relative to it).
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_TESTS=ON
cmake --build build-test -j"$jobs"

export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
main_line='^PlayMainLine\.'

# The main line's chapters play one after another for longer than the rest of the stage takes
# together, on one core: they start first, beside the fuzz targets and the other tests, and
# their report is printed at the end.
log="build-test/main_line.log"
# A session of its own, so that a failure of the fuzz stage stops the whole chain with it.
(cd build-test && ASAN_OPTIONS=detect_leaks=0 exec setsid ctest --output-on-failure -j3 -R "$main_line") >"$log" 2>&1 &
chain=$!
trap 'kill -- -"$chain" 2>/dev/null || true' EXIT

# Fuzz targets: each run for a fixed number of inputs with leak detection on, from its
# kept seeds and from the game's own files just built (scripts/fuzz.sh).
bash scripts/fuzz.sh build-test/game build-test/content

status=0
(cd build-test && ASAN_OPTIONS=detect_leaks=0 ctest --output-on-failure -j"$jobs" -E "$main_line") || status=$?
wait "$chain" || status=$?
trap - EXIT
echo "--- the main line, chapter by chapter ---"
cat "$log"
exit "$status"

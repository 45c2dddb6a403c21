#!/usr/bin/env bash
# Builds the fuzz targets with clang in build-fuzz/ and runs each for a fixed number of
# inputs with leak detection on, so that every reader of outside bytes meets malformed data
# on every run. Each target starts from its seeds in fuzz/corpus/<target>/ (small files kept
# in the repository) and from the game's own built files of its kind, copied from the game
# folder just built (given as the first argument; too large to keep in the repository).
# The kept seeds are first replayed one by one in name order, since a fault can need two
# inputs in a row. The targets run side by side, as many at once as there are cores.
#   fuzz.sh [GAME_FOLDER [CONTENT_BUILD_FOLDER]]   (QV_FUZZ_JOBS=N: at most N at once)
set -euo pipefail
cd "$(dirname "$0")/.."
game="${1:-build-test/game}"
built="${2:-build-test/content}"
jobs="${QV_FUZZ_JOBS:-$(nproc)}"
runs=20000

fuzzers=()
for f in fuzz/*.cpp; do
    [ -e "$f" ] && fuzzers+=("$(basename "$f" .cpp)")
done
[ ${#fuzzers[@]} -gt 0 ] || exit 0

generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
if [ -f build-fuzz/CMakeCache.txt ] && ! grep -q "CMAKE_GENERATOR:INTERNAL=${generator[1]:-Unix Makefiles}\$" build-fuzz/CMakeCache.txt; then
    rm -rf build-fuzz/CMakeCache.txt build-fuzz/CMakeFiles
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_FUZZ=ON -DQV_TESTS=OFF \
    -DQV_SANITIZE=ON >/dev/null
targets=()
for n in "${fuzzers[@]}"; do targets+=("qv_fuzz_$n"); done
build_start=$SECONDS
cmake --build build-fuzz --target "${targets[@]}" -j"$jobs"
[ -n "${QV_STAGE_TIMES:-}" ] && echo "fuzz build $((SECONDS - build_start))" >>"$QV_STAGE_TIMES"

# The largest input of each target. A slot with the map it stands on is larger than the
# usual limit. A whole map is too, but its 140,000 bytes of cells hold no choices: its
# records reach the map reader's target alone (below), and the built maps' records are
# under 16 KiB, as is what a sound's first pages decode to; longer inputs only cost time.
max_len() {
    case "$1" in
    saved_slot) echo 262144 ;;
    map_reader | sound_decode) echo 16384 ;;
    *) echo 65536 ;;
    esac
}

# The object records of a built map, behind the byte that sends them to the records reader
# of the map reader's target: what follows the ten header lines, 34 bytes and the cells.
map_records() {
    local map="$1" out="$2" eleventh
    # grep -b gives the offset at which each line starts.
    eleventh="$(LC_ALL=C grep -a -b -m 11 '' "$map" | tail -n 1 | cut -d: -f1)"
    [ -n "$eleventh" ] || return 0
    {
        printf '\377'
        tail -c +$((eleventh + 34 + 140000 + 1)) "$map"
    } >"$out"
}

# Small archives of real entries, in both versions of the format: the four smallest built
# pictures (kept stored, since they do not deflate) and a creature file and the first pages
# of the story text (deflated). The whole gfx.pak would be cut to the length limit, so that
# no mutation ever reached its table.
small_archives() {
    local out="$1" writer="$built/../tools/pakwriter/qv_pakwriter" dir p
    [ -x "$writer" ] || return 0
    dir="$(mktemp -d)"
    mkdir -p "$dir/art" "$dir/data"
    for p in $(ls -S "$built"/art/*.png 2>/dev/null | tail -n 4); do cp "$p" "$dir/art/"; done
    for p in $(ls -S "$game"/data/*.ent 2>/dev/null | tail -n 1); do cp "$p" "$dir/data/"; done
    head -c 2048 content/embedded/narrative.txt >"$dir/data/narrative.txt"
    "$writer" --version 1 "$out/small_v1.pak" "$dir" && "$writer" --version 1.1 "$out/small_v1_1.pak" "$dir"
    rm -rf "$dir"
}

# The game's built files that each target reads.
built_seeds() {
    case "$1" in
    dialogue_tree) echo "$built"/dialogue/*.tre ;;
    png_decode) echo "$built"/art/*.png ;;
    sound_decode) echo "$game"/sound/* "$game"/music/* ;;
    map_reader) echo "$game"/data/*.map ;;
    creature_reader) echo "$game"/data/*.ent ;;
    character_reader) find "$game"/data -maxdepth 1 -type f ! -name '*.*' ;;
    esac
}

run_one() {
    local n="$1"
    local exe="build-fuzz/fuzz/qv_fuzz_$n" work="build-fuzz/corpus/$n" kept="fuzz/corpus/$n"
    # A fresh working corpus each time, so every run does the same work.
    rm -rf "$work"
    mkdir -p "$work"
    for f in $(built_seeds "$n"); do
        [ -f "$f" ] && cp "$f" "$work/"
    done
    if [ "$n" = pak_reader ]; then
        small_archives "$work" || return 1
    fi
    if [ "$n" = map_reader ]; then
        for f in "$game"/data/*.map; do
            [ -f "$f" ] && map_records "$f" "$work/records_$(basename "$f" .map)"
        done
    fi
    local dirs=("$work")
    if [ -d "$kept" ]; then
        "$exe" -detect_leaks=1 "$kept"/* || return 1
        dirs+=("$kept")
    fi
    "$exe" -runs="$runs" -seed=1 -max_len="$(max_len "$n")" -detect_leaks=1 "${dirs[@]}"
}

export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
mkdir -p build-fuzz/logs
rm -f build-fuzz/logs/*
start=$SECONDS
# The slowest first, so that the last to start are the quick ones.
order=()
for n in map_reader saved_slot sound_decode pak_reader "${fuzzers[@]}"; do
    [ -f "fuzz/$n.cpp" ] || continue
    case " ${order[*]-} " in *" $n "*) continue ;; esac
    order+=("$n")
done
for n in "${order[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do sleep 1; done
    (
        t=$SECONDS
        if run_one "$n" >"build-fuzz/logs/$n.log" 2>&1; then rc=0; else rc=$?; fi
        echo "$rc $((SECONDS - t))" >"build-fuzz/logs/$n.rc"
    ) &
done
wait

failed=0
for n in "${order[@]}"; do
    rc=1 took=?
    [ -f "build-fuzz/logs/$n.rc" ] && read -r rc took <"build-fuzz/logs/$n.rc"
    if [ "$rc" -eq 0 ]; then
        echo "fuzz $n: $runs inputs, nothing found (${took}s; $(grep -m1 -o 'Done [0-9]* runs' "build-fuzz/logs/$n.log"))"
    else
        echo "fuzz $n: FAILED with status $rc after ${took}s; build-fuzz/logs/$n.log ends:"
        tail -n 60 "build-fuzz/logs/$n.log"
        failed=1
    fi
done
echo "fuzz stage: $((SECONDS - start))s for ${#order[@]} targets on $jobs cores"
[ -n "${QV_STAGE_TIMES:-}" ] && echo "fuzz runs $((SECONDS - start))" >>"$QV_STAGE_TIMES"
exit $failed

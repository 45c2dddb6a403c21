#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# runs the fuzz targets briefly, then runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh test
jobs="$(nproc)"

cmake -S . -B build-test -DCMAKE_BUILD_TYPE=Debug -DQV_SANITIZE=ON -DQV_TESTS=ON
cmake --build build-test -j"$jobs"

# Fuzz targets: built with clang in their own folder and run for a short fixed number of
# inputs each, so every reader of outside bytes meets malformed data on every run.
fuzzers=()
for f in fuzz/*.cpp; do
    [ -e "$f" ] && fuzzers+=("$(basename "$f" .cpp)")
done
if [ ${#fuzzers[@]} -gt 0 ]; then
    CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_FUZZ=ON -DQV_TESTS=OFF \
        -DQV_SANITIZE=ON >/dev/null
    for n in "${fuzzers[@]}"; do
        cmake --build build-fuzz --target "qv_fuzz_$n" -j"$jobs"
        mkdir -p "build-fuzz/corpus/$n"
        dirs=("build-fuzz/corpus/$n")
        [ -d "fuzz/corpus/$n" ] && dirs+=("fuzz/corpus/$n")
        "build-fuzz/fuzz/qv_fuzz_$n" -runs=20000 -seed=1 -max_len=65536 "${dirs[@]}" 2>&1 | tail -n 3
        echo "fuzz $n: done"
    done
fi

export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
cd build-test
ctest --output-on-failure -j"$jobs"

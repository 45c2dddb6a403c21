#!/usr/bin/env bash
# Installs what is missing, builds the game and its content, and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh play
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQV_TESTS=OFF
cmake --build build -j"$(nproc)"
exec build/game/quarneth

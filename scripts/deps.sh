#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests, the content tools and the fonts
# need (the tests of a lost display start an X server of their own: xvfb). Idempotent: only
# missing packages are installed.
set -euo pipefail

PACKAGES=(
    build-essential cmake pkg-config git
    libsdl2-dev libpng-dev zlib1g-dev libfreetype-dev libogg-dev libvorbis-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb
    clang libclang-rt-14-dev
    fonts-dejavu-core fonts-liberation2 fonts-klaudia-berenika
)

missing=()
for p in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "deps: installing ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Installs the Debian packages that are missing. Idempotent.
#   deps.sh play   what building and running the game needs (the default)
#   deps.sh test   that, and the test, benchmark and fuzz toolchain
set -euo pipefail

what="${1:-play}"

# The build, the content tools and the fonts the build copies into the game (the drawing
# layer's built-in font comes from a console font of console-setup-linux).
PLAY=(
    build-essential cmake pkg-config
    libsdl2-dev libpng-dev zlib1g-dev libfreetype-dev libogg-dev libvorbis-dev
    fonts-liberation2 fonts-klaudia-berenika fonts-freefont-ttf console-setup-linux libpugixml-dev
)
# GoogleTest, Google Benchmark, clang for the fuzz targets, Tiled (the check that the editor
# reads every map), an X server of their own for the tests of a lost display, the play
# test on a real X server and the benchmarks in a window, with xdotool to play them.
TEST=(
    git ccache ninja-build libgtest-dev libgmock-dev libbenchmark-dev clang fonts-dejavu-core xvfb xdotool tiled libx11-dev
)

case "$what" in
play) wanted=("${PLAY[@]}") ;;
test) wanted=("${PLAY[@]}" "${TEST[@]}") ;;
*)
    echo "usage: deps.sh [play|test]" >&2
    exit 2
    ;;
esac

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
updated=0

installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}

install_missing() {
    local missing=()
    for p in "$@"; do
        installed "$p" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "deps: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    if [ $updated -eq 0 ]; then
        $SUDO apt-get update -qq
        updated=1
    fi
    $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_missing "${wanted[@]}"

# The fuzzer runtime belongs to the clang that is installed: libclang-rt-N-dev where the
# release splits it out, else it comes with libclang-common-N-dev.
if [ "$what" = test ]; then
    major="$(clang --version | sed -n 's/.*clang version \([0-9][0-9]*\)\..*/\1/p' | head -n 1)"
    if [ -z "$major" ]; then
        echo "deps: cannot tell the version of the installed clang" >&2
        exit 1
    fi
    if apt-cache show "libclang-rt-$major-dev" >/dev/null 2>&1; then
        install_missing "libclang-rt-$major-dev"
    else
        install_missing "libclang-common-$major-dev"
    fi
fi

#!/usr/bin/env bash
# Shared by ./play and ./check: install the Debian packages the project needs,
# then configure and build one preset. Sourced, not run.
set -euo pipefail

GARAGE_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# One package a line; the build needs every one of them.
GARAGE_PACKAGES=(
    build-essential cmake ninja-build ccache pkg-config
    clang-format clang-tidy jsonnet sox librsvg2-bin
    libbullet-dev librecast-dev libglm-dev nlohmann-json3-dev libfmt-dev libcli11-dev libstb-dev
    libopenal-dev libcurl4-openssl-dev
    fonts-league-spartan
    libgtest-dev libgmock-dev libbenchmark-dev
    libsdl2-dev libgles-dev libegl-dev
    xvfb xauth xdotool
    openssl python3-aiosmtpd
)

garage_install_packages() {
    local missing=()
    local p
    for p in "${GARAGE_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# garage_build PRESET [extra cmake arguments...]: configure once, then build.
garage_build() {
    local preset=$1
    shift
    local dir="$GARAGE_ROOT/build/$preset"
    if [ ! -f "$dir/CMakeCache.txt" ] || [ $# -gt 0 ]; then
        cmake --preset "$preset" -S "$GARAGE_ROOT" "$@" >/dev/null
    fi
    cmake --build "$dir" --parallel "$(nproc)"
}

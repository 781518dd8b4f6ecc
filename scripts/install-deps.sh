#!/usr/bin/env bash
# Installs the Debian 12 packages the game and its tests need, only those missing.
# Runs apt-get as root, or through sudo when not root.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
    libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev libfontconfig-dev libpng-dev
    libavformat-dev libavcodec-dev libavutil-dev libswresample-dev libswscale-dev
    libavfilter-dev  # the data tools' loudness meter
    libhangul-dev  # the name entry's own Hangul composition
    libfluidsynth-dev timgm6mb-soundfont fluid-soundfont-gm fonts-nanum fonts-nanum-extra
    xfonts-base  # X core fonts with Hangul: SDL's message boxes on X11 draw with them
    libgtest-dev libgmock-dev libbenchmark-dev
    desktop-file-utils appstream  # the tests validate the installed menu entry and metainfo
    file lintian  # CI makes the Debian package (cpack needs file) and checks it
    xvfb  # the display's tests draw in a virtual X server of their own
    libx11-dev  # the start-up benchmark reads the screen
)
if [ "${1:-}" = "--with-display" ]; then
    # A window manager: without one, X keeps a full-screen desktop window at its first size.
    packages+=(xauth openbox)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing Debian packages: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null 2>&1; then
    echo "(through sudo)"
    as_root=(sudo)
else
    echo "error: these packages are missing and neither root nor sudo is available: ${missing[*]}" >&2
    exit 1
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"

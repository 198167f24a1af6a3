#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# What the Windows cross build needs on the Debian host: MinGW-w64 (gcc 12, posix threads), Wine
# to run the tests, NSIS for the installer, Qt 6's host tools, and source packages from the same
# mirror and suites as the binary ones. Idempotent.
set -euo pipefail

run_as_root=()
[ "$(id -u)" -ne 0 ] && run_as_root=(sudo)

# The source entries copy the binary ones: same mirror, suites and components.
updated=no
if ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -q '^Sources$'; then
    if [ -e /etc/apt/sources.list.d/debian.sources ]; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
            "${run_as_root[@]}" tee /etc/apt/sources.list.d/tolmerin-deb-src.sources >/dev/null
    else
        sed -n 's/^deb /deb-src /p' /etc/apt/sources.list |
            "${run_as_root[@]}" tee /etc/apt/sources.list.d/tolmerin-deb-src.list >/dev/null
    fi
    "${run_as_root[@]}" apt-get update -qq
    updated=yes
fi

packages=(
    g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
    mingw-w64-x86-64-dev libz-mingw-w64-dev
    wine wine64 xvfb xauth nsis
    qt6-base-dev qt6-base-dev-tools
    dpkg-dev cmake ninja-build pkg-config autoconf automake libtool python3
)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
[ "$updated" = yes ] || "${run_as_root[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${run_as_root[@]}" apt-get install -y -qq --no-install-recommends \
    "${missing[@]}" >/dev/null

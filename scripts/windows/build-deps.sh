#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds every library Tolmerin links for 64-bit Windows, from Debian's own source packages of the
# versions the Linux build uses, into build/windows-deps/prefix.
#   scripts/windows/build-deps.sh [LIBRARY...]     (all of them when none is named)
# A library is rebuilt only when its Debian version, its recipe, its patches or shims or a library
# it needs changed: each leaves a stamp of those in the prefix.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
here=$root/scripts/windows
deps=${TOLMERIN_WINDOWS_DEPS:-$root/build/windows-deps}
export TOLMERIN_WINDOWS_PREFIX=$deps/prefix
prefix=$TOLMERIN_WINDOWS_PREFIX
jobs=${JOBS:-$(nproc)}
toolchain=$root/cmake/windows/mingw-w64-x86_64.cmake
host=x86_64-w64-mingw32

# In the order they need each other.
libraries=(
    qt6-base
    icu leptonica tesseract
    freetype libjpeg-turbo openjpeg2 poppler libtiff
    libzip
    libogg flac libsndfile libsoxr curl portaudio nlohmann-json
)

bash "$here/install-tools.sh"
mkdir -p "$deps/src" "$deps/work" "$deps/stamps" "$prefix"

# shellcheck source=scripts/windows/recipe-helpers.sh
source "$here/recipe-helpers.sh"

# The stamp of a library: its source package and version, its recipe, patches and shims, the
# helpers, and the stamps of what it needs.
stamp_of() {
    local name=$1
    (
        needs=()
        # shellcheck disable=SC1090
        source "$here/recipes/$name.sh"
        echo "$(source_package_of "$source_of")"
        cat "$here/recipes/$name.sh" "$here/recipe-helpers.sh" "$toolchain" "$root/cmake/windows/pkg-config"
        [ -d "$here/patches/$name" ] && cat "$here/patches/$name"/*
        [ -d "$here/shims/$name" ] && cat "$here/shims/$name"/*
        for need in "${needs[@]}"; do stamp_of "$need"; done
    ) | sha256sum | cut -d' ' -f1
}

build_library() {
    local name=$1 stamp
    stamp=$(stamp_of "$name")
    if [ "$(cat "$deps/stamps/$name" 2>/dev/null)" = "$stamp" ]; then
        return
    fi
    echo "== $name"
    local started=$SECONDS
    local log=$deps/work/$name.log
    # In the background, so that errexit holds inside the recipe: bash ignores it in the left
    # side of || and in functions called there.
    (
        needs=()
        # shellcheck disable=SC1090
        source "$here/recipes/$name.sh"
        source_dir=$(fetch_source "$source_of")
        patches=$here/patches/$name
        work=$deps/work/$name
        rm -rf "$work"
        mkdir -p "$work"
        cd "$work"
        build
    ) >"$log" 2>&1 &
    if ! wait $!; then
        tail -40 "$log"
        echo "$name failed: see $log"
        exit 1
    fi
    echo "$stamp" >"$deps/stamps/$name"
    echo "   $name built in $((SECONDS - started)) s"
}

if [ $# -eq 0 ]; then
    set -- "${libraries[@]}"
fi
for name in "$@"; do
    build_library "$name"
done

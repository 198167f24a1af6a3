# SPDX-License-Identifier: GPL-3.0-or-later
# What the recipes of scripts/windows/recipes/ share; sourced by build-deps.sh, which sets
# deps, prefix, jobs, toolchain and host. A recipe sets source_of (a binary package of the Linux
# build: its source package and version are the ones fetched), needs (recipes built before it)
# and build(), which runs in an empty work folder with source_dir and patches set.

# "SOURCE VERSION" of the installed binary package $1.
source_package_of() {
    dpkg-query -W -f='${source:Package} ${source:Version}\n' "$1"
}

# The versions of source package $1 that apt knows and whose upstream version is that of $2 (the
# same release, another Debian revision), newest first.
sibling_source_versions() {
    apt-cache showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -u -r -V |
        while read -r candidate; do
            [ "${candidate%-*}" = "${2%-*}" ] && [ "$candidate" != "$2" ] && echo "$candidate"
        done
}

# Fetches and unpacks, once, the Debian source (with Debian's patches applied) of binary package
# $1; prints the folder. A mirror may lack the source of the installed version (a security update
# whose source it does not carry): then the newest source of the same upstream release is taken,
# and the log says so.
fetch_source() {
    local package installed folder version
    read -r package installed < <(source_package_of "$1")
    for version in "$installed" $(sibling_source_versions "$package" "$installed"); do
        folder=$deps/src/$package-${version//:/_}
        if [ ! -e "$folder/.unpacked" ]; then
            rm -rf "$folder"
            mkdir -p "$folder"
            (cd "$folder" && apt-get source -qq --only-source "$package=$version" >/dev/null 2>&1) ||
                { rm -rf "$folder"; continue; }
            touch "$folder/.unpacked"
        fi
        [ "$version" = "$installed" ] ||
            echo "the source of $package $installed cannot be fetched: built from $version" >&2
        find "$folder" -mindepth 1 -maxdepth 1 -type d | head -1
        return
    done
    echo "cannot fetch the source of $package $installed" >&2
    return 1
}

# Applies the recipe's patches to a copy of the source, so the shared unpacked tree stays Debian's.
patched_source() {
    local copy=$work/source
    cp -a "$source_dir" "$copy"
    local patch
    for patch in "$patches"/*.patch; do
        [ -e "$patch" ] || continue
        patch -d "$copy" -p1 -s <"$patch"
    done
    echo "$copy"
}

# Configures, builds and installs the CMake project in $1 for Windows, shared libraries unless
# the recipe says otherwise.
cmake_cross() {
    local src=$1
    shift
    cmake -S "$src" -B build -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DTOLMERIN_WINDOWS_PREFIX="$prefix" \
        -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DBUILD_SHARED_LIBS=ON \
        -DBUILD_TESTING=OFF \
        "$@"
    cmake --build build -j "$jobs"
    cmake --install build
}

# Configures, builds and installs the autotools project in $1 for Windows.
autotools_cross() {
    local src=$1
    shift
    PKG_CONFIG="$root/cmake/windows/pkg-config" \
        CC=$host-gcc-posix CXX=$host-g++-posix \
        CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib" \
        "$src/configure" --host=$host --prefix="$prefix" "$@"
    make -j "$jobs"
    make install
}

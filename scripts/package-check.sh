#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the .deb of a build, installs it into a fresh Debian 12 root, as a new machine would have
# it, then runs `tolmerin-convert --version` there and starts the window under Xvfb.
#     scripts/package-check.sh BUILD_DIR
# It needs root (sudo otherwise) and the Debian mirror, and takes minutes the first time: the
# pristine root, made once with debootstrap from this machine's own mirror, is kept as a tarball
# in the build; every run unpacks a new copy of it.
set -euo pipefail

if [ "$(id -u)" -ne 0 ]; then
    exec sudo bash "$0" "$@"
fi

build=$(realpath "$1")
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls -t "$build"/tolmerin_*.deb | head -n 1)
cache="$build/debian-12-root.tar"
root=$(mktemp -d /var/tmp/tolmerin-root.XXXXXX)

cleanup() {
    for mount in dev/pts dev proc; do
        mountpoint -q "$root/$mount" && umount -l "$root/$mount"
    done
    rm -rf --one-file-system "$root"
}
trap cleanup EXIT

# The mirror this machine installs Debian from.
mirror() {
    apt-get indextargets --format '$(REPO_URI)' 'Origin: Debian' 'Codename: bookworm' \
        'Label: Debian' | head -n 1
}

if [ ! -f "$cache" ]; then
    echo "Making a fresh Debian 12 root (once; kept as $cache)"
    debootstrap --variant=minbase bookworm "$root" "$(mirror)" >"$root.log" 2>&1 \
        || { cat "$root.log"; exit 1; }
    rm -f "$root.log"
    tar -C "$root" -cf "$cache.part" . && mv "$cache.part" "$cache"
else
    tar -C "$root" -xf "$cache"
fi

cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }

echo "Installing $(basename "$deb") into the fresh root"
in_root apt-get update -qq
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
    "./tmp/$(basename "$deb")" xvfb xauth xdotool >/dev/null

echo "tolmerin-convert --version:"
in_root tolmerin-convert --version

echo "Starting the window under Xvfb"
in_root sh -c '
    Xvfb -displayfd 3 -screen 0 1024x768x24 3>/tmp/display 2>/dev/null &
    xvfb=$!
    while [ ! -s /tmp/display ]; do sleep 0.1; done
    export DISPLAY=:$(cat /tmp/display) QT_QPA_PLATFORM=xcb
    cd /tmp && tolmerin >/tmp/tolmerin.log 2>&1 &
    app=$!
    found=1
    timeout 20 xdotool search --sync --onlyvisible --name "^Tolmerin\$" >/dev/null && found=0
    kill $app $xvfb 2>/dev/null || true
    [ $found -eq 0 ] || { echo "no Tolmerin window appeared"; cat /tmp/tolmerin.log; exit 1; }
    echo "the window opened"
'
echo "The package installs and runs on a fresh Debian 12"

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs a build into a scratch prefix and checks that it lays out what a Linux desktop expects:
# both programs (and the converter's document program), the desktop entry and AppStream metadata (validated), the icon in its sizes, the
# manual pages (rendered without warnings) and the fonts folder.
#     scripts/check-install.sh BUILD_DIR
set -euo pipefail

build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

status=0
expect() {
    if [ ! -e "$prefix/$1" ]; then
        echo "missing from the installation: $1"
        status=1
    fi
}
for file in bin/tolmerin bin/tolmerin-convert \
    share/applications/org.tolmerin.Tolmerin.desktop \
    share/metainfo/org.tolmerin.Tolmerin.metainfo.xml \
    share/man/man1/tolmerin.1 share/man/man1/tolmerin-convert.1 \
    share/tolmerin/fonts/README.md; do
    expect "$file"
done
for size in 16 22 24 32 48 64 128 256; do
    expect "share/icons/hicolor/${size}x${size}/apps/tolmerin.png"
done

desktop-file-validate "$prefix/share/applications/org.tolmerin.Tolmerin.desktop" || status=1
appstreamcli validate --no-net --explain "$prefix/share/metainfo/org.tolmerin.Tolmerin.metainfo.xml" \
    >/dev/null || { appstreamcli validate --no-net "$prefix/share/metainfo/"*.xml; status=1; }
for page in "$prefix"/share/man/man1/*.1; do
    warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
    [ -z "$warnings" ] || { echo "$page: $warnings"; status=1; }
done
"$prefix/bin/tolmerin-convert" --list >/dev/null || status=1
# A read is handed to the document program in the private folder, which must be found there.
printf 'ikqwb' | "$prefix/bin/tolmerin-convert" --read >/dev/null || status=1

[ $status -eq 0 ] && echo "the installation is complete"
exit $status

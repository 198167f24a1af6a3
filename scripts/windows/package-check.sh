#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Windows installer of a build silently into a fresh Wine prefix and holds what is
# installed to the Linux build: --version; thousands of lines converted both ways, byte for byte;
# --read of a text-layer PDF, a scan, a TIFF and a Word file; --document of a legacy Word file; the window
# started and drawn; and an uninstall that leaves nothing. Run under Xvfb (make windows-package-check).
#     scripts/windows/package-check.sh WINDOWS_BUILD_DIR LINUX_BUILD_DIR
set -euo pipefail

windows_build=$(realpath "$1")
linux_convert=$(realpath "$2")/tools/tolmerin-convert
source_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
installer=$(ls -t "$windows_build"/tolmerin-*-win64.exe | head -n 1)
scratch=$(mktemp -d /var/tmp/tolmerin-wine.XXXXXX)
export WINEPREFIX=$scratch/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export FONTCONFIG_FILE=$windows_build/wine-fonts.conf
trap 'wineserver -k 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() { echo "FAILED: $*"; exit 1; }

wineboot --init 2>/dev/null
echo "Installing $(basename "$installer") silently ($(du -m "$installer" | cut -f1) MB)"
wine "$installer" /S
wineserver -w
installed="$WINEPREFIX/drive_c/Program Files/Tolmerin"
convert_exe="$installed/bin/tolmerin-convert.exe"
[ -f "$convert_exe" ] || fail "no $convert_exe after the installer ran"
windows_convert() { wine "$convert_exe" "$@"; }

echo "tolmerin-convert.exe --version: $(windows_convert --version)"

# The prose fixture, over and over to a few thousand lines, through each legacy encoding and back.
text=$scratch/prose.txt
for _ in $(seq 12); do cat "$source_root/text/tests/fixtures/punjabi_prose.txt"; done >"$text"
echo "Converting $(wc -l <"$text") lines both ways"
for encoding in AnmolLipi Asees Joy GurbaniLipi Satluj; do
    "$linux_convert" -f AnmolUni -t "$encoding" "$text" >"$scratch/linux.$encoding"
    windows_convert -f AnmolUni -t "$encoding" "$text" >"$scratch/windows.$encoding"
    cmp -s "$scratch/linux.$encoding" "$scratch/windows.$encoding" || fail "to $encoding differs"
    "$linux_convert" -f "$encoding" -t AnmolUni "$scratch/linux.$encoding" >"$scratch/linux.back"
    windows_convert -f "$encoding" -t AnmolUni "$scratch/linux.$encoding" >"$scratch/windows.back"
    cmp -s "$scratch/linux.back" "$scratch/windows.back" || fail "from $encoding differs"
done

echo "Reading documents as the Linux build does"
fixtures=$scratch/fixtures
python3 "$source_root/scripts/make-intake-fixtures.py" "$linux_convert" "$fixtures/intake" >/dev/null
python3 "$source_root/scripts/make-docx-fixtures.py" "$linux_convert" "$fixtures/docx" >/dev/null
for document in intake/pages.pdf intake/scanned.pdf intake/page.png intake/pages.tif docx/unicode.docx; do
    "$linux_convert" --read "$fixtures/$document" >"$scratch/linux.read" 2>/dev/null
    windows_convert --read "$fixtures/$document" >"$scratch/windows.read" 2>/dev/null
    [ -s "$scratch/linux.read" ] || fail "the Linux build read nothing of $document"
    cmp -s "$scratch/linux.read" "$scratch/windows.read" || fail "--read $document differs"
done
"$linux_convert" --document "$fixtures/docx/legacy.docx" --to AnmolUni --output "$scratch/linux.docx" 2>/dev/null
windows_convert --document "$fixtures/docx/legacy.docx" --to AnmolUni --output "$scratch/windows.docx" 2>/dev/null
"$linux_convert" --read "$scratch/linux.docx" >"$scratch/linux.read"
"$linux_convert" --read "$scratch/windows.docx" >"$scratch/windows.read"
cmp -s "$scratch/linux.read" "$scratch/windows.read" || fail "--document legacy.docx differs"

echo "Starting the window with a PDF to read, as Open with starts it"
(wine "$installed/bin/tolmerin.exe" "$fixtures/intake/pages.pdf" >/dev/null 2>&1 &)
window=""
for _ in $(seq 60); do
    window=$(xdotool search --name '^Tolmerin' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 1
done
[ -n "$window" ] || fail "no window named Tolmerin within a minute"
sleep 3
xwd -silent -id "$window" | xwdtopnm 2>/dev/null | pnmtopng >"$scratch/window.png"
colours=$(pngtopnm "$scratch/window.png" | ppmhist -noheader 2>/dev/null | wc -l)
[ "$colours" -ge 16 ] || fail "the window drew $colours colours: nothing drawn"
cp "$scratch/window.png" "$windows_build/windows-window.png"
echo "The window is drawn ($colours colours; $windows_build/windows-window.png)"
wineserver -k

echo "Uninstalling"
wine "$installed/Uninstall.exe" /S
wineserver -w
sleep 2
[ ! -e "$installed" ] || fail "left behind: $(find "$installed" | head -n 5)"
for key in 'HKLM\Software\Classes\Applications\tolmerin.exe' \
    'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tolmerin'; do
    if wine reg query "$key" >/dev/null 2>&1; then fail "left behind: $key"; fi
done
echo "Installed, used and uninstalled under Wine"

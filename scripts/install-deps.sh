#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs every Debian package Tolmerin needs to build, test and run.
# Idempotent: installs only what is missing and says nothing when all is there.
set -euo pipefail

packages=(
    # build
    g++ cmake ninja-build make pkg-config clang-format
    # engine, text and tools: QtCore (UTF-8) and QtTest; the window: QtWidgets.
    # Qt 5 is the default build, Qt 6 the second one that `make check` runs
    qtbase5-dev qt6-base-dev
    # the window's translations: lupdate and lrelease of Qt 5 and of Qt 6 (the Windows build's)
    qttools5-dev-tools qt6-l10n-tools
    # the speech service's key in the system keychain, and a Secret Service its test runs against
    qtkeychain-qt5-dev qtkeychain-qt6-dev gnome-keyring dbus-daemon
    # the clean-up's normalization, and the conformance file its test checks it against
    libicu-dev unicode-data bzip2
    # fonts the window's labels need: Gurmukhi and colour emoji; and the faces of the
    # transliterations: Noto Sans Devanagari, Noto Nastaliq Urdu, Noto Naskh Arabic, Noto Sans
    fonts-lohit-guru fonts-noto-color-emoji fonts-noto-core
    # looking at the window headless, and driving it from outside: keys, clipboard, screenshots
    xvfb xauth xdotool xclip x11-apps netpbm
    # the status line heard over AT-SPI (`make check-atspi`): the accessibility bus and registry,
    # and the Python D-Bus bindings the check listens with
    at-spi2-core python3-gi
    # the installation's checks, the .deb and the fresh Debian root it is tried in
    desktop-file-utils appstream groff-base dpkg-dev debootstrap
    # the Word writer and reader
    libzip-dev
    # document intake: PDF text layers, page rendering and OCR with the Punjabi data, and the
    # English data for the names, addresses and dates on Punjabi papers
    libpoppler-cpp-dev poppler-utils libtesseract-dev libleptonica-dev tesseract-ocr-pan
    tesseract-ocr-eng
    # TIFF scans, every page of them, and PNG images (JPEG's libjpeg-dev is among MuPDF's below)
    libtiff-dev libpng-dev
    libmupdf-dev libmujs-dev libgumbo-dev libopenjp2-7-dev libjbig2dec0-dev libharfbuzz-dev
    libjpeg-dev libfreetype-dev zlib1g-dev
    # dictation: audio input, recordings, FLAC, the recognition service over HTTPS
    portaudio19-dev libsndfile1-dev libsoxr-dev libflac-dev libcurl4-openssl-dev
    # the service's JSON answers (Qt 5's parser leaks on duplicate keys)
    nlohmann-json3-dev
    # tests: speech to dictate, a second reader of exported documents, and a word processor that opens them
    espeak-ng python3 libreoffice-writer-nogui
    # tests: PDFs drawn by cairo, whose text layers place Gurmukhi signs their own way
    pango1.0-tools
    # tests and benchmarks of OCR: pages degraded as scans and photos are, in a second Gurmukhi font
    imagemagick fonts-guru-extra
    # tests and benchmarks
    libbenchmark-dev
    # the fuzzers (`make fuzz`): clang and its libFuzzer
    clang libclang-rt-dev
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

run_as_root=()
if [ "$(id -u)" -ne 0 ]; then
    run_as_root=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${run_as_root[@]}" apt-get update -qq
"${run_as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null

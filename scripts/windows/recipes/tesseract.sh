# SPDX-License-Identifier: GPL-3.0-or-later
# Tesseract, the OCR engine that reads Gurmukhi ("pan") from scanned pages and images. Off: the
# training tools (they need ICU's full data, Pango and Cairo), ScrollView graphics, OpenMP (the
# program runs its own pool of pages), and downloading or unpacking through curl and libarchive.
# TIFF is only for the tesseract program's input, which the program never runs (a patch keeps its
# pkg-config fallback from finding the prefix's libtiff). -march=native is declared unsupported:
# Tesseract would build its plain dot product for this machine's CPU.
#
# Leptonica here reads and writes no image formats, so Tesseract's own switches for that are on:
# line images stay pixels in memory instead of going through PNG (which Leptonica would replace
# by BMP, with a warning for every line), and no debug caption font is loaded (it is stored as
# TIFF: an error on every start).
source_of=libtesseract-dev
needs=(leptonica)

build() {
    cmake_cross "$(patched_source)" \
        -DSW_BUILD=OFF -DBUILD_TRAINING_TOOLS=OFF -DGRAPHICS_DISABLED=ON -DOPENMP_BUILD=OFF \
        -DDISABLE_CURL=ON -DDISABLE_ARCHIVE=ON -DCMAKE_DISABLE_FIND_PACKAGE_TIFF=ON \
        -DCOMPILER_SUPPORTS_MARCH_NATIVE=OFF \
        -DCMAKE_CXX_FLAGS="-DTESSERACT_IMAGEDATA_AS_PIX -DTESSERACT_DISABLE_DEBUG_FONTS"
}

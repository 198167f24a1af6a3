# SPDX-License-Identifier: GPL-3.0-or-later
# FreeType, with which Poppler reads the fonts embedded in PDF files to render their pages for
# OCR. Its gzip support takes MinGW's zlib, which Poppler links anyway, rather than a bundled copy.
# Off: bzip2, PNG (colour emoji bitmaps), HarfBuzz and Brotli (WOFF2), which PDF fonts never need.
source_of=libfreetype-dev

build() {
    cmake_cross "$source_dir" \
        -DFT_REQUIRE_ZLIB=ON \
        -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

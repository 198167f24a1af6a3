# SPDX-License-Identifier: GPL-3.0-or-later
# Leptonica, the image library under Tesseract. The program hands Tesseract raw pixels, so
# Leptonica reads and writes no image files: every format library is kept out explicitly, also
# those the prefix holds for Poppler (JPEG, OpenJPEG through pkg-config). SW_BUILD would download
# them through the sw package manager.
source_of=libleptonica-dev

build() {
    cmake_cross "$source_dir" \
        -DSW_BUILD=OFF -DBUILD_PROG=OFF \
        -DCMAKE_DISABLE_FIND_PACKAGE_GIF=ON -DCMAKE_DISABLE_FIND_PACKAGE_JPEG=ON \
        -DCMAKE_DISABLE_FIND_PACKAGE_PNG=ON -DCMAKE_DISABLE_FIND_PACKAGE_TIFF=ON \
        -DCMAKE_DISABLE_FIND_PACKAGE_ZLIB=ON -DCMAKE_DISABLE_FIND_PACKAGE_PkgConfig=ON
}

# SPDX-License-Identifier: GPL-3.0-or-later
# OpenJPEG, with which Poppler decodes the JPEG 2000 (JPX) images of scanned PDF pages. Only the
# library: its programs would need libpng, libtiff and lcms2 for Windows.
source_of=libopenjp2-7-dev

build() {
    cmake_cross "$source_dir" \
        -DBUILD_CODEC=OFF -DBUILD_STATIC_LIBS=OFF -DBUILD_DOC=OFF
}

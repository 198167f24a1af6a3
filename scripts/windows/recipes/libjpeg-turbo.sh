# SPDX-License-Identifier: GPL-3.0-or-later
# libjpeg-turbo, with which Poppler decodes the JPEG (DCT) images of scanned PDF pages. Without
# SIMD, whose assembly would need NASM on the build machine: decoding a page takes little time
# next to recognising it. Without the TurboJPEG API and static copies, which nothing here links.
source_of=libjpeg-dev

build() {
    cmake_cross "$source_dir" \
        -DWITH_SIMD=OFF -DWITH_TURBOJPEG=OFF -DENABLE_STATIC=OFF
}

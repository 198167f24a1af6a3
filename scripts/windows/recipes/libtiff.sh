# SPDX-License-Identifier: GPL-3.0-or-later
# libtiff, with which the program reads TIFF scans, multi-page ones too. Built in: CCITT fax
# (Group 3 and 4, what most document scanners write), LZW, PackBits and uncompressed pages;
# Deflate through MinGW's zlib, JPEG and old-style JPEG through libjpeg-turbo. Off: the codecs of
# libraries with no MinGW copy here (JBIG, LERC, LZMA, ZSTD, WebP, libdeflate), the C++ stream API,
# and the tools, tests, contributions and manuals.
source_of=libtiff-dev
needs=(libjpeg-turbo)

build() {
    cmake_cross "$source_dir" \
        -Dzlib=ON -Djpeg=ON -Dold-jpeg=ON -Djpeg12=OFF \
        -Djbig=OFF -Dlerc=OFF -Dlzma=OFF -Dzstd=OFF -Dwebp=OFF -Dlibdeflate=OFF \
        -Dcxx=OFF -Dtiff-opengl=OFF -Dsphinx=OFF \
        -Dtiff-tools=OFF -Dtiff-tests=OFF -Dtiff-contrib=OFF -Dtiff-docs=OFF
}

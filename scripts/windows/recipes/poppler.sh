# SPDX-License-Identifier: GPL-3.0-or-later
# Poppler's C++ library, which reads the text layer of PDF files and renders their pages for OCR
# (Splash, with FreeType for the embedded fonts, libjpeg-turbo and OpenJPEG for scanned images,
# zlib from MinGW). Fonts a file does not embed are looked up in Windows' font folder. Off: the
# other frontends (GLib, Qt: the prefix's Qt 6 would be found), the command line utilities, Cairo,
# colour management (no lcms2 for Windows), NSS signatures, curl, and PNG and TIFF, which only
# save images. Boost, which has no MinGW copy, would only speed up Splash a little.
#
# poppler-cpp converts its strings with iconv, which Windows lacks: a small shim over Windows'
# own converters, linked into poppler-cpp alone so that no other library finds it.
source_of=libpoppler-cpp-dev
needs=(freetype libjpeg-turbo openjpeg2)

build() {
    local shim=$root/scripts/windows/shims/poppler
    $host-gcc-posix -O2 -Wall -Wextra -Werror -c "$shim/iconv.c" -o iconv.o
    $host-ar rcs libiconv.a iconv.o

    cmake_cross "$source_dir" \
        -DICONV_INCLUDE_DIR="$shim" -DICONV_LIBRARIES="$PWD/libiconv.a" \
        -DFONT_CONFIGURATION=win32 \
        -DENABLE_CPP=ON -DENABLE_GLIB=OFF -DENABLE_GOBJECT_INTROSPECTION=OFF \
        -DENABLE_QT5=OFF -DENABLE_QT6=OFF -DENABLE_UTILS=OFF -DENABLE_BOOST=OFF \
        -DENABLE_LIBCURL=OFF -DENABLE_CMS=none \
        -DENABLE_DCTDECODER=libjpeg -DENABLE_LIBOPENJPEG=openjpeg2 -DENABLE_ZLIB=ON \
        -DWITH_Cairo=OFF -DWITH_NSS3=OFF -DWITH_PNG=OFF -DWITH_TIFF=OFF \
        -DBUILD_GTK_TESTS=OFF -DBUILD_QT5_TESTS=OFF -DBUILD_QT6_TESTS=OFF \
        -DBUILD_CPP_TESTS=OFF -DBUILD_MANUAL_TESTS=OFF
}

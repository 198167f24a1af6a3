# SPDX-License-Identifier: GPL-3.0-or-later
# libzip, with which the program reads and writes Word (.docx) packages. Windows' own CNG does its
# encryption, so no OpenSSL, GnuTLS or mbed TLS; Debian has no MinGW bzip2 or xz, and Word uses
# only deflate anyway. Without its tools, tests, examples and manual pages.
source_of=libzip-dev

build() {
    cmake_cross "$source_dir" \
        -DENABLE_WINDOWS_CRYPTO=ON -DENABLE_COMMONCRYPTO=OFF \
        -DENABLE_OPENSSL=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF \
        -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF \
        -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF
}

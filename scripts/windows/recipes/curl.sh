# SPDX-License-Identifier: GPL-3.0-or-later
# libcurl, which sends each phrase to the speech service over HTTPS. TLS through Windows' own
# Schannel, whose certificate store replaces a CA bundle: none is looked up on the build machine,
# whose paths would mean nothing on Windows. HTTP only, the one protocol the program allows; the
# optional libraries the Linux build links (libssh2, libidn2, libpsl, brotli, zstd, nghttp2,
# LDAP) are left out. zlib is MinGW's. Debian's GnuTLS and NSS flavour patches change only the
# autotools files, which this CMake build does not read.
source_of=libcurl4-openssl-dev

build() {
    cmake_cross "$source_dir" \
        -DCURL_USE_SCHANNEL=ON -DCURL_USE_OPENSSL=OFF -DCURL_CA_BUNDLE=none -DCURL_CA_PATH=none \
        -DHTTP_ONLY=ON -DCURL_USE_LIBSSH2=OFF -DUSE_LIBIDN2=OFF -DCURL_USE_LIBPSL=OFF \
        -DCURL_BROTLI=OFF -DCURL_ZSTD=OFF -DUSE_NGHTTP2=OFF -DCURL_DISABLE_LDAP=ON \
        -DCURL_ZLIB=ON -DBUILD_CURL_EXE=OFF -DENABLE_MANUAL=OFF
}

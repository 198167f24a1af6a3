# SPDX-License-Identifier: GPL-3.0-or-later
# Qt 6's base modules for the window, the network and the tests; Debian's own Qt 6 of the same
# version supplies the build tools (moc, rcc, uic) through the toolchain's QT_HOST_PATH, so no
# host build of Qt is needed. Qt's bundled zlib, png, jpeg, harfbuzz, freetype and pcre2 keep it
# free of the other recipes. Off: what the program never uses, icu (Qt's own Unicode tables
# suffice; the clean-up links ICU itself) and openssl (TLS through Schannel). Debian removed the
# wintab sources, hence no tablet events. Direct2D stays: without it Qt 6.4 leaves the DirectWrite
# font database out of QtGui while the windows platform plugin still calls it.
source_of=qt6-base-dev

build() {
    cmake_cross "$source_dir" \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF \
        -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF \
        -DFEATURE_xml=OFF -DFEATURE_tabletevent=OFF \
        -DFEATURE_icu=OFF -DFEATURE_openssl=OFF -DFEATURE_schannel=ON -DFEATURE_zstd=OFF \
        -DFEATURE_pkg_config=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF \
        -DFEATURE_system_jpeg=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF \
        -DFEATURE_system_doubleconversion=OFF -DFEATURE_system_libb2=OFF
}

# SPDX-License-Identifier: GPL-3.0-or-later
# libFLAC, which encodes each phrase dictation sends to the speech service (and through libsndfile
# reads FLAC recordings), with Ogg FLAC from our libogg. Only the C library: the programs, the
# C++ library, the examples, the documents and the tests are not needed.
source_of=libflac-dev
needs=(libogg)

build() {
    cmake_cross "$source_dir" \
        -DWITH_OGG=ON -DBUILD_CXXLIBS=OFF -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF \
        -DBUILD_DOCS=OFF -DINSTALL_MANPAGES=OFF
}

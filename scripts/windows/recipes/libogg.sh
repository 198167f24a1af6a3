# SPDX-License-Identifier: GPL-3.0-or-later
# The Ogg container, for libFLAC's Ogg FLAC and libsndfile's Ogg reader. Static: the DLL its
# module definition file names is ogg.dll while CMake writes libogg.dll, so a shared build would
# not load; linked into flac's and sndfile's DLLs instead, which keep no Ogg state between them.
source_of=libogg-dev

build() {
    cmake_cross "$source_dir" -DBUILD_SHARED_LIBS=OFF -DINSTALL_DOCS=OFF
}

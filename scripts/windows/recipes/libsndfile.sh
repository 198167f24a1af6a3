# SPDX-License-Identifier: GPL-3.0-or-later
# libsndfile, which reads the recordings dictation transcribes: WAV and FLAC (the command line's
# --transcribe promises both), so the Xiph formats stay on, from our flac and libogg; a patch lets
# FLAC go without Vorbis and Opus, which the program never reads. MP3 is off for the same reason.
# Only the library: the programs, examples and packaging are not needed.
source_of=libsndfile1-dev
needs=(libogg flac)

build() {
    cmake_cross "$(patched_source)" \
        -DENABLE_EXTERNAL_LIBS=ON -DCMAKE_DISABLE_FIND_PACKAGE_Vorbis=ON \
        -DCMAKE_DISABLE_FIND_PACKAGE_Opus=ON -DENABLE_MPEG=OFF \
        -DBUILD_PROGRAMS=OFF -DBUILD_EXAMPLES=OFF -DENABLE_CPACK=OFF
}

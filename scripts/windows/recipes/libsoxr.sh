# SPDX-License-Identifier: GPL-3.0-or-later
# libsoxr, which resamples recordings to the 16 kHz that dictation sends. A patch makes it write
# soxr.pc on Windows too. OpenMP off: soxr only spreads channels over threads and the program
# resamples one, and it would add libgomp's DLL. The libsamplerate-style interface and the tests
# are not needed.
source_of=libsoxr-dev

build() {
    cmake_cross "$(patched_source)" -DWITH_OPENMP=OFF -DWITH_LSR_BINDINGS=OFF -DBUILD_TESTS=OFF
}

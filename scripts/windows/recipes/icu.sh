# SPDX-License-Identifier: GPL-3.0-or-later
# ICU's common library, whose normalization data the program's NFC is built from and whose
# normalizer it is held to (NFC and NFD, combining classes, the canonical decompositions as a
# property set). ICU builds its data with tools it runs, so a build for this machine comes first
# and the Windows build uses its tools (--with-cross-build). Only libicuuc is used: tools, tests,
# samples, extras, the layout engine and the I/O library are off.
#
# NFC's data, the character properties and the names of properties are compiled into libicuuc,
# so the data library (31 MB in full) keeps only the normalization data that is not, NFKC's, so
# that every normalizer ICU offers works. Debian's source has ICU's prebuilt data package only,
# not the data sources an ICU_DATA_FILTER_FILE selects from, so the package is cut down with
# ICU's own icupkg instead.
source_of=libicu-dev

icu_data_items=(nfkc.nrm nfkc_cf.nrm)
icu_off=(--disable-tests --disable-samples --disable-extras --disable-layoutex --disable-icuio)

build() {
    local native=$PWD/native source
    mkdir native cross
    (cd native && "$source_dir/source/configure" "${icu_off[@]}" && make -j "$jobs")

    source=$(patched_source)
    cut_down_data "$native" "$source/source/data/in"
    (cd cross && autotools_cross "$source/source" --with-cross-build="$native" --disable-tools \
        "${icu_off[@]}")
}

# Replaces the data package in folder $2 by one with icu_data_items only, with the tools of $1.
cut_down_data() {
    local icupkg=(env LD_LIBRARY_PATH="$1/lib" "$1/bin/icupkg") package
    package=$(find "$2" -name 'icudt*.dat')
    printf '%s\n' "${icu_data_items[@]}" >items.lst
    mkdir items
    "${icupkg[@]}" -d items -x items.lst "$package"
    "${icupkg[@]}" -s items -a items.lst new "$package"
}

#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# One-thread whole-process speed of tolmerin-convert on 1 GB of verse-like lines (short lines, many
# "॥" and ";"), both ways, beside a plain byte-table map of the same files in the same run.
# Usage: bench-corpus.sh BUILD_DIR WORK_DIR [MEGABYTES]
set -euo pipefail
build=$1
work=$2
megabytes=${3:-1024}
mkdir -p "$work"
unicode=$work/corpus-unicode.txt
legacy=$work/corpus-anmollipi.txt
seconds_file=$work/seconds
trap 'rm -f "$unicode" "$legacy" "$seconds_file"' EXIT

"$build/bench/write_sample_text" "$megabytes" corpus >"$unicode"
"$build/tools/tolmerin-convert" --jobs 1 --from AnmolUni --to AnmolLipi "$unicode" >"$legacy"
code_points=$(LC_ALL=C.UTF-8 wc -m <"$unicode")

# Prints what took how long, and the rate in millions of the Unicode file's code points a second.
timed() {
    local label=$1
    shift
    cat "$@" >/dev/null 2>&1 || true # into the page cache, so that each run reads from memory
    /usr/bin/time -f %e -o "$seconds_file" "$@" >/dev/null
    awk -v label="$label" -v s="$(tail -1 "$seconds_file")" -v n="$code_points" \
        'BEGIN { printf "%-44s %6.2f s  %7.1f M code points/s\n", label, s, n / s / 1e6 }'
}

echo "corpus: $(du -m "$unicode" | cut -f1) MB of Unicode, $code_points code points"
timed "byte-table map of the Unicode file" "$build/bench/map_bytes" "$unicode"
timed "Unicode to AnmolLipi, one thread" \
    "$build/tools/tolmerin-convert" --jobs 1 --from AnmolUni --to AnmolLipi "$unicode"
timed "byte-table map of the AnmolLipi file" "$build/bench/map_bytes" "$legacy"
timed "AnmolLipi to Unicode, one thread" \
    "$build/tools/tolmerin-convert" --jobs 1 --from AnmolLipi --to AnmolUni "$legacy"

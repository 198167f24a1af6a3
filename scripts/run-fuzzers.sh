#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs each fuzzer of the `fuzz` build for SECONDS (60 by default) from a seed corpus made of the
# test fixtures. The corpus grows in BUILD/corpus/<fuzzer>; an input that makes a fuzzer fail is
# kept in BUILD/findings. Exits non-zero when any fuzzer failed.
# Usage: run-fuzzers.sh BUILD [SECONDS]
set -uo pipefail
BUILD=$(realpath "$1")
SECONDS_EACH=${2:-60}
ROOT=$(realpath "$(dirname "$0")/..")
CONVERT=$BUILD/tools/tolmerin-convert
CORPUS=$BUILD/corpus
FINDINGS=$BUILD/findings
mkdir -p "$CORPUS" "$FINDINGS"
export LSAN_OPTIONS=suppressions=$ROOT/cmake/lsan.supp

python3 "$ROOT/scripts/make-intake-fixtures.py" "$CONVERT" "$BUILD/intake-fixtures" >/dev/null
python3 "$ROOT/scripts/make-docx-fixtures.py" "$CONVERT" "$BUILD/docx-fixtures" >/dev/null
INTAKE=$BUILD/intake-fixtures
TEXTS=("$ROOT/text/tests/fixtures/punjabi_prose.txt" "$INTAKE/prose.txt" "$INTAKE/legacy-prose.txt"
       "$INTAKE/mixed-fonts.txt")

# seed FUZZER PREFIX FILE...: each file as a seed of FUZZER, after the bytes PREFIX (printf form).
seed() {
    local fuzzer=$1 prefix=$2
    shift 2
    mkdir -p "$CORPUS/$fuzzer"
    for file in "$@"; do
        { printf "$prefix"; cat "$file"; } > "$CORPUS/$fuzzer/seed-$(printf "$prefix" | od -An -tx1 | tr -d ' \n')-$(basename "$file")"
    done
}

# The engine: each text from Unicode into every encoding and from every encoding into Unicode (the
# first two bytes pick the pair; 1 is "AnmolUni").
for i in $(seq 0 10); do
    seed fuzz_engine "\\x01\\x$(printf %02x "$i")" "${TEXTS[@]}"
    seed fuzz_engine "\\x$(printf %02x "$i")\\x01" "${TEXTS[@]}"
done
for i in 0 2 5; do
    seed fuzz_cleanup "\\x$(printf %02x "$i")" "${TEXTS[@]}"
done
seed fuzz_word_reader "" "$INTAKE"/*.docx "$BUILD"/docx-fixtures/*.docx
seed fuzz_pdf "" "$INTAKE"/{damaged,unicode,legacy-asees,pages,huge-page,mixed-fonts}.pdf
seed fuzz_tiff "" "$INTAKE"/{pages,damaged,huge}.tif
mkdir -p "$CORPUS/fuzz_speech_answer"
printf '{"result":[]}\n{"result":[{"alternative":[{"transcript":"ਸਤ ਸ੍ਰੀ ਅਕਾਲ","confidence":0.9},{"transcript":"ਸਤ ਸ੍ਰੀ"}],"final":true}],"result_index":0}\n' \
    > "$CORPUS/fuzz_speech_answer/seed-answer"
printf '{"result":[]}\n' > "$CORPUS/fuzz_speech_answer/seed-nothing-heard"

status=0
# fuzzer and the longest input it is given
for run in fuzz_engine:4096 fuzz_cleanup:4096 fuzz_word_reader:65536 fuzz_speech_answer:4096 \
           fuzz_pdf:16384 fuzz_tiff:16384; do
    fuzzer=${run%%:*}
    echo "== $fuzzer, $SECONDS_EACH s"
    if ! "$BUILD/fuzz/$fuzzer" -max_total_time="$SECONDS_EACH" -max_len="${run##*:}" \
            -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
            -artifact_prefix="$FINDINGS/$fuzzer-" "$CORPUS/$fuzzer" 2> "$BUILD/$fuzzer.log"; then
        echo "$fuzzer FAILED: see $BUILD/$fuzzer.log and $FINDINGS"
        status=1
    fi
    grep -E '^stat::number_of_executed_units|^#[0-9]+.*DONE|^Done' "$BUILD/$fuzzer.log" | tail -2
done
exit $status

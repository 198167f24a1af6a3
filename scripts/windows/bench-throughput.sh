#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The converter's throughput under Wine beside the Linux build's, in one run on the same 100 MB of
# prose: each way, on one thread and on every core, written to a file. Wine's own start (a
# --version, with its server kept running) is timed apart, so the rest is the conversion's.
#     scripts/windows/bench-throughput.sh WINDOWS_BUILD_DIR LINUX_BUILD_DIR
set -euo pipefail

windows_build=$(realpath "$1")
linux_build=$(realpath "$2")
scratch=$(mktemp -d /var/tmp/tolmerin-bench.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
linux_convert=$linux_build/tools/tolmerin-convert
windows_convert=("$windows_build/wine-run" "$windows_build/tools/tolmerin-convert.exe")
seconds() { /usr/bin/time -f %e "$@" 2>&1 >/dev/null | tail -n 1; }

"$linux_build/bench/write_sample_text" 100 >"$scratch/unicode.txt"
"$linux_convert" -f AnmolUni -t AnmolLipi "$scratch/unicode.txt" >"$scratch/legacy.txt"
WINEPREFIX=$(sed -n "s/^export WINEPREFIX='\(.*\)'$/\1/p" "$windows_build/wine-run") wineserver -p60 || true
"${windows_convert[@]}" --version >/dev/null
echo "Wine's start: $(seconds "${windows_convert[@]}" --version) s"
for jobs in 1 "$(nproc)"; do
    for way in "AnmolUni AnmolLipi unicode" "AnmolLipi AnmolUni legacy"; do
        read -r from to input <<<"$way"
        args=(--jobs "$jobs" -f "$from" -t "$to" "$scratch/$input.txt")
        linux=$(seconds "$linux_convert" "${args[@]}" -o "$scratch/linux.out")
        wine=$(seconds "${windows_convert[@]}" "${args[@]}" -o "$scratch/wine.out")
        cmp -s "$scratch/linux.out" "$scratch/wine.out" || { echo "the outputs differ"; exit 1; }
        echo "100 MB $from to $to, $jobs thread(s): Linux $linux s, Wine $wine s"
    done
done

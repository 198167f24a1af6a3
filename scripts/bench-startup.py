#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The start-up of tolmerin-convert beside /bin/true and iconv: the median wall time of many runs
of --version and of converting 1 KB, and the shared libraries the program loads.

Usage: bench-startup.py PATH/TO/tolmerin-convert [RUNS]
"""
import shutil
import statistics
import subprocess
import sys
import time

TARGET_MS = 10.0


def median_ms(command, stdin_bytes, runs):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run(command, input=stdin_bytes, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, check=False)
        times.append(time.perf_counter() - start)
    return statistics.median(times) * 1000


def loaded_libraries(program):
    if shutil.which("ldd") is None:
        return None
    listing = subprocess.run(["ldd", program], capture_output=True, text=True, check=False)
    return sum(1 for line in listing.stdout.splitlines() if "=>" in line or line.strip().startswith("/"))


def main():
    program = sys.argv[1]
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 50
    sentence = "ਪੰਜਾਬੀ ਭਾਸ਼ਾ ਗੁਰਮੁਖੀ ਲਿਪੀ ਵਿੱਚ ਲਿਖੀ ਜਾਂਦੀ ਹੈ। Office 12/2026\n".encode()
    kilobyte = (sentence * (1024 // len(sentence) + 1))[:1024]
    # A cut at 1024 bytes may split a letter; end the text on a whole line.
    kilobyte = kilobyte[: kilobyte.rindex(b"\n") + 1]
    rows = [
        ("/bin/true", ["true"], b""),
        ("iconv, 1 KB UTF-8 to UTF-16", ["iconv", "-f", "UTF-8", "-t", "UTF-16"], kilobyte),
        ("tolmerin-convert --version", [program, "--version"], b""),
        ("tolmerin-convert, 1 KB to AnmolLipi", [program, "-f", "AnmolUni", "-t", "AnmolLipi"],
         kilobyte),
    ]
    for name, command, stdin_bytes in rows:
        if shutil.which(command[0]) is None:
            print(f"{name:40s} (not on this system)")
            continue
        elapsed = median_ms(command, stdin_bytes, runs)
        target = f" (target: under {TARGET_MS:.0f} ms)" if command[0] == program else ""
        print(f"{name:40s} {elapsed:7.2f} ms median of {runs}{target}")
    libraries = loaded_libraries(program)
    if libraries is not None:
        print(f"{'tolmerin-convert: shared libraries':40s} {libraries}")


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the recordings that the dictation tests listen to, into OUT_DIR: Punjabi phrases spoken
by espeak-ng (voice "pa"), with quiet room noise around and between them.
Usage: make-speech-fixtures.py OUT_DIR"""
import os
import random
import struct
import subprocess
import sys
import wave

OUT = os.path.abspath(sys.argv[1])
RATE = 22050
PHRASES = ["ਸਤ ਸ੍ਰੀ ਅਕਾਲ ਜੀ", "ਤੁਸੀਂ ਕਿਵੇਂ ਹੋ"]
noise = random.Random(1)


def quiet(seconds):
    """Faint room noise, far below speech."""
    return [int(noise.gauss(0, 40)) for _ in range(int(seconds * RATE))]


def spoken(text, index):
    path = os.path.join(OUT, f"phrase-{index}.wav")
    subprocess.run(["espeak-ng", "-v", "pa", "-s", "140", "-w", path, text], check=True)
    with wave.open(path) as recording:
        assert recording.getframerate() == RATE and recording.getnchannels() == 1
        frames = recording.readframes(recording.getnframes())
    return list(struct.unpack(f"<{len(frames) // 2}h", frames))


def write(name, samples):
    with wave.open(os.path.join(OUT, name), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(struct.pack(f"<{len(samples)}h", *(max(-32768, min(32767, s)) for s in samples)))


os.makedirs(OUT, exist_ok=True)
first, second = (spoken(text, i) for i, text in enumerate(PHRASES, 1))
write("two-phrases.wav", quiet(1.2) + first + quiet(1.5) + second + quiet(1.2))
write("one-phrase.wav", quiet(1.2) + first + quiet(1.2))
write("silence.wav", quiet(1.5))
with open(os.path.join(OUT, "phrases.txt"), "w", encoding="utf-8") as f:
    f.write("\n".join(PHRASES) + "\n")

#!/usr/bin/env python3
"""Writes icon.png, the window icon: a blue disc with two white bars, drawn pixel by pixel.
Run from the repository root: python3 scripts/make-icon.py"""
import struct
import zlib

SIZE = 64
BLUE = (0x2E, 0x59, 0x84, 255)
ORANGE = (0xFD, 0x7E, 0x14, 255)
WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)


def pixel(x, y):
    cx = cy = (SIZE - 1) / 2
    r = ((x - cx) ** 2 + (y - cy) ** 2) ** 0.5
    if r > SIZE / 2 - 1:
        return CLEAR
    if r > SIZE / 2 - 5:
        return ORANGE
    if 16 <= y <= 21 and 14 <= x <= 49:  # the headline every Gurmukhi letter hangs from
        return WHITE
    if 21 < y <= 48 and 29 <= x <= 34:
        return WHITE
    return BLUE


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


rows = b"".join(b"\0" + b"".join(bytes(pixel(x, y)) for x in range(SIZE)) for y in range(SIZE))
png = b"\x89PNG\r\n\x1a\n"
png += chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(rows, 9))
png += chunk(b"IEND", b"")
with open("icon.png", "wb") as out:
    out.write(png)

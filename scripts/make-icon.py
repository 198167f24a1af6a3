#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the program's icon, a blue disc with two white bars, pixel by pixel at any size.

    python3 scripts/make-icon.py                      icon.png, 64 pixels, for the working folder
    python3 scripts/make-icon.py --theme DIR          DIR/<N>x<N>/apps/tolmerin.png, the usual sizes
    python3 scripts/make-icon.py --ico FILE           a Windows .ico holding the usual sizes
"""
import argparse
import os
import struct
import zlib

DESIGN = 64  # the drawing's own grid; other sizes sample it
THEME_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
ICO_SIZES = (16, 24, 32, 48, 64, 128, 256)
BLUE = (0x2E, 0x59, 0x84, 255)
ORANGE = (0xFD, 0x7E, 0x14, 255)
WHITE = (255, 255, 255, 255)
CLEAR = (0, 0, 0, 0)


def design_colour(u, v):
    """The colour at (u, v) of the design grid, pixel centres at whole numbers."""
    centre = (DESIGN - 1) / 2
    r = ((u - centre) ** 2 + (v - centre) ** 2) ** 0.5
    if r > DESIGN / 2 - 1:
        return CLEAR
    if r > DESIGN / 2 - 5:
        return ORANGE
    if 15.5 <= v < 21.5 and 13.5 <= u < 49.5:  # the headline every Gurmukhi letter hangs from
        return WHITE
    if 21.5 <= v < 48.5 and 28.5 <= u < 34.5:
        return WHITE
    return BLUE


def pixel(size, x, y):
    """The colour of pixel (x, y) of a size-pixel icon: the design's own pixel at its own size,
    else the mean of 4 by 4 samples of the design, weighted by their opacity."""
    if size == DESIGN:
        return design_colour(x, y)
    samples = 4
    total = [0, 0, 0, 0]
    for sy in range(samples):
        for sx in range(samples):
            u = (x + (sx + 0.5) / samples) * DESIGN / size - 0.5
            v = (y + (sy + 0.5) / samples) * DESIGN / size - 0.5
            colour = design_colour(u, v)
            for i in range(3):
                total[i] += colour[i] * colour[3]
            total[3] += colour[3]
    if total[3] == 0:
        return CLEAR
    return tuple(round(c / total[3]) for c in total[:3]) + (round(total[3] / samples ** 2),)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def png(size):
    rows = b"".join(
        b"\0" + b"".join(bytes(pixel(size, x, y)) for x in range(size)) for y in range(size))
    data = b"\x89PNG\r\n\x1a\n"
    data += chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(rows, 9))
    data += chunk(b"IEND", b"")
    return data


def ico(sizes):
    """An .ico whose images are PNGs, as Windows Vista and later read them."""
    images = [png(size) for size in sizes]
    data = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, image in zip(sizes, images):
        side = 0 if size >= 256 else size  # 0 stands for 256
        data += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return data + b"".join(images)


def write(path, data):
    os.makedirs(os.path.dirname(path) or ".", exist_ok=True)
    with open(path, "wb") as out:
        out.write(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--theme", metavar="DIR", help="write an icon theme's apps icons")
    parser.add_argument("--ico", metavar="FILE", help="write a Windows icon file")
    args = parser.parse_args()
    if args.theme:
        for size in THEME_SIZES:
            write(os.path.join(args.theme, f"{size}x{size}", "apps", "tolmerin.png"), png(size))
    if args.ico:
        write(args.ico, ico(ICO_SIZES))
    if not args.theme and not args.ico:
        write("icon.png", png(DESIGN))


main()

#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the tiny TrueType fonts that the font-resolution tests register.

Each font draws every printable ASCII character as a box of its own and declares the family name
given below, with the PostScript name "Family-Regular" that a PDF names it by; the file names are
what the tests look for. Needs Debian's python3-fonttools. Run from the repository root:
    /usr/bin/python3 scripts/make-fixture-fonts.py
"""
from pathlib import Path

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

OUT = Path("main/tests/fixtures/fonts")

# file, relative to OUT -> the family name the font declares
FONTS = {
    "system/AnmolLipi-Regular.ttf": "AnmolLipi",
    "system/SATLUJ.ttf": "SATLUJ",
    "system/Joyride-Sans.ttf": "Joyride Sans",
    "folder/ASEES_RG.TTF": "Asees",
    "folder/AmarLipi.ttf": "Amar Lipi Classic",
    "folder/GurbaniLipi.ttf": "GurbaniLipi",
    "folder/AmritLipiNew.ttf": "AmritLipi",
}


def box_glyph():
    pen = TTGlyphPen(None)
    pen.moveTo((100, 0))
    pen.lineTo((100, 700))
    pen.lineTo((500, 700))
    pen.lineTo((500, 0))
    pen.closePath()
    return pen.glyph()


def make_font(path, family):
    # A glyph for each character, even if all look alike: LibreOffice lays out nothing of a
    # paragraph whose characters all share one glyph.
    printable = {c: f"box{c}" for c in range(0x21, 0x7F)}
    names = [".notdef", "space", *printable.values()]
    builder = FontBuilder(1000, isTTF=True)
    builder.setupGlyphOrder(names)
    builder.setupCharacterMap({0x20: "space", **printable})
    glyphs = {name: box_glyph() for name in names}
    glyphs["space"] = TTGlyphPen(None).glyph()
    builder.setupGlyf(glyphs)
    builder.setupHorizontalMetrics({n: (600, 100) for n in names})
    builder.setupHorizontalHeader(ascent=800, descent=-200)
    builder.setupNameTable({"familyName": family, "styleName": "Regular",
                            "fullName": f"{family} Regular",
                            "psName": family.replace(" ", "") + "-Regular"})
    builder.setupOS2(sTypoAscender=800, sTypoDescender=-200, usWinAscent=800, usWinDescent=200)
    builder.setupPost()
    path.parent.mkdir(parents=True, exist_ok=True)
    builder.save(str(path))


for relative, family in FONTS.items():
    make_font(OUT / relative, family)
# A candidate file name that holds no font at all.
(OUT / "folder/Asees.ttf").write_bytes(b"this is not a font\n")

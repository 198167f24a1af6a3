#!/usr/bin/python3
"""Writes the tiny TrueType fonts that the font-resolution tests register.

Each font has a handful of box glyphs and declares the family name given below; the file names
are what the tests look for. Needs Debian's python3-fonttools. Run from the repository root:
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
    names = [".notdef", "space", "box"]
    builder = FontBuilder(1000, isTTF=True)
    builder.setupGlyphOrder(names)
    cmap = {0x20: "space"}
    cmap.update({c: "box" for c in range(0x21, 0x7F)})
    builder.setupCharacterMap(cmap)
    empty = TTGlyphPen(None).glyph()
    builder.setupGlyf({".notdef": box_glyph(), "space": empty, "box": box_glyph()})
    builder.setupHorizontalMetrics({n: (600, 100) for n in names})
    builder.setupHorizontalHeader(ascent=800, descent=-200)
    builder.setupNameTable({"familyName": family, "styleName": "Regular"})
    builder.setupOS2(sTypoAscender=800, sTypoDescender=-200, usWinAscent=800, usWinDescent=200)
    builder.setupPost()
    path.parent.mkdir(parents=True, exist_ok=True)
    builder.save(str(path))


for relative, family in FONTS.items():
    make_font(OUT / relative, family)
# A candidate file name that holds no font at all.
(OUT / "folder/Asees.ttf").write_bytes(b"this is not a font\n")

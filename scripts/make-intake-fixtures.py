#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the documents that the intake tests and benchmarks read, into OUT_DIR.

Word and PDF files come from LibreOffice (soffice, headless), PDFs drawn by cairo from Pango's
pango-view and Poppler's pdftocairo, page images from Poppler's pdftoppm (a TIFF of two of them
by ImageMagick), legacy-encoded text from tolmerin-convert; scanned PDFs wrap JPEG pages, and a
text layer in fonts without a name wraps Type 3 glyphs, in PDFs written here. Usage: make-intake-fixtures.py TOLMERIN_CONVERT OUT_DIR
[--bench]
"""
import os
import shutil
import struct
import subprocess
import sys
import warnings
import zipfile
from xml.sax.saxutils import escape

from bad_word_files import write_bad_word_files

CONVERT, OUT = sys.argv[1], os.path.abspath(sys.argv[2])
BENCH = "--bench" in sys.argv[3:]

PROSE = [
    "ਪੰਜਾਬੀ ਭਾਸ਼ਾ ਗੁਰਮੁਖੀ ਲਿਪੀ ਵਿੱਚ ਲਿਖੀ ਜਾਂਦੀ ਹੈ।",
    "ਕਿਸਾਨਾਂ ਨੇ ਇਸ ਸਾਲ ਕਣਕ ਦੀ ਚੰਗੀ ਫ਼ਸਲ ਵੱਢੀ।",
    "ਸਕੂਲ ਦੇ ਬੱਚਿਆਂ ਨੇ ਪ੍ਰਿੰਸੀਪਲ ਨੂੰ ਫੁੱਲ ਭੇਟ ਕੀਤੇ।",
    "ਮੇਰੇ ਪਿਤਾ ਜੀ ਹਰ ਰੋਜ਼ ਅਖ਼ਬਾਰ ਪੜ੍ਹਦੇ ਹਨ।",
]
# Legacy text layers: ordinary AnmolLipi prose that holds a word the old marker rule took for
# Asees, and the same prose in Asees.
LEGACY_PROSE = "ਆਪਣੇ ਘਰ ਦੀ ਸੇਵਾ ਕਰੋ। ਕਿਤਾਬ ਪੜ੍ਹਨ ਨਾਲ ਗਿਆਨ ਵਧਦਾ ਹੈ।"
# Clusters that text layers split: signs that attach to a letter before a space, a word and its
# punctuation; each PDF maker places the signs in its own way.
CLUSTERS = "ਖੇਤਾਂ ਵਿੱਚ ਕੰਮ। ਨੰ. 12 ਪੜ੍ਹੋ! ਉਹ ਕੌਣ ਹੈ? ਤੂੰ (ਅਤੇ ਉਹ) ਗਏ।"
# Signs before commas and dandas, at a size where the tippi overhangs the comma on the page.
SIGNS_AT_COMMAS = "ਮੈਂ, ਤੂੰ, ਹਾਂ। ਮੈਂ ਕਿਹਾ, ਮੈਂ."
FONT = "Lohit Gurmukhi"
# A letter as offices keep them: English in a Latin font, Punjabi in legacy fonts that the PDF
# names. Each paragraph is a list of (family, Unicode text); a legacy family's text is typed in
# its encoding. The fixture fonts declare the legacy families.
LATIN = "Times New Roman"
LEGACY_FAMILIES = {"AnmolLipi": "AnmolLipi", "Asees": "Asees"}
MIXED_FONTS = [
    [(LATIN, "Application for leave")],
    [("AnmolLipi", PROSE[0])],
    [("Asees", PROSE[1])],
    [(LATIN, "Ref. 12/2024: "), ("AnmolLipi", "ਕਿਤਾਬ ਪੜ੍ਹਨ"), (LATIN, " and "), ("Asees", "ਗਿਆਨ ਵਧਦਾ"),
     (LATIN, " end.")],
]
# A word whose sihari, typed before its consonant, is set in another font than the rest of it
# ("i" and "kqwb" of ਕਿਤਾਬ); the tests name that font's family AnmolLipi in a font map.
SPLIT_WORD = [[("Amar Lipi Classic", "i"), ("AnmolLipi", "ਕਤਾਬ")]]
# Pages laid out in two columns of two paragraphs each, with a gap between paragraphs. No sihari:
# LibreOffice gives the cluster of its glyph, drawn before its consonant, only as ActualText,
# which Debian's MuPDF does not read; and nothing that AnmolLipi types outside ASCII, which the
# fixture fonts do not draw.
COLUMNS = [
    ["ਪੰਜਾਬ ਦੇ ਲੋਕ ਸਵੇਰੇ ਜਲਦੀ ਉੱਠਦੇ ਹਨ ਅਤੇ ਆਪਣੇ ਖੇਤਾਂ ਵੱਲ ਜਾਂਦੇ ਹਨ। ਉਹ ਸ਼ਾਮ ਤੱਕ ਉੱਥੇ ਕੰਮ ਕਰਦੇ ਹਨ।",
     "ਬੱਚੇ ਸਕੂਲ ਜਾਂਦੇ ਹਨ ਅਤੇ ਸ਼ਾਮ ਵੇਲੇ ਘਰ ਆ ਕੇ ਆਪਣਾ ਕੰਮ ਕਰਦੇ ਹਨ।"],
    ["ਮੰਡੀ ਦੇ ਬਾਜ਼ਾਰ ਅੰਦਰ ਕਣਕ ਅਤੇ ਝੋਨੇ ਦੀ ਫ਼ਸਲ ਵੇਚਣ ਲਈ ਲੋਕ ਦੂਰੋਂ ਆਉਂਦੇ ਹਨ।",
     "ਸਰਕਾਰ ਨੇ ਇਸ ਸਾਲ ਪਾਣੀ ਦੀ ਬੱਚਤ ਲਈ ਇੱਕ ਨਵੀਂ ਯੋਜਨਾ ਸ਼ੁਰੂ ਕੀਤੀ ਹੈ।"],
]
# A table with borders between a title and a last line, one of its cells wrapping over three
# lines; no sihari, as above.
TABLE_TITLE, TABLE_END = "ਕਰਮਚਾਰੀਆਂ ਦੀ ਸੂਚੀ", "ਅੰਤ।"
TABLE = [["ਲੜੀ ਨੰ.", "ਨਾਮ", "ਅਹੁਦਾ"],
         ["1", "ਗੁਰਪ੍ਰੀਤ ਕੌਰ ਪੁੱਤਰੀ ਸਰਦਾਰ ਜਸਵੰਤ ਰਾਏ ਵਾਸੀ ਖੰਨਾ ਨੇੜੇ ਮੋਗਾ ਰੋਡ", "ਲੇਖਾਕਾਰ"],
         ["2", "ਹਰਜੀਤ ਸੰਧੂ", "ਕਲਰਕ"]]
# English in a Latin font with a little Gurmukhi in a Unicode one: too little Gurmukhi to pass
# for a Unicode page by its script, none of it legacy.
ENGLISH_GURMUKHI = ["S.No. 12/2024", "Subject: Application for the post of clerk",
                    "Name: ਹਰਪ੍ਰੀਤ ਕੌਰ", "Village: ਖੰਨਾ, District Ludhiana"]
# Lines in fonts that the PDF does not name: the legacy prose typed in AnmolLipi and in Asees, and
# English.
NAMELESS_ENGLISH = "S.No. 12/2024: Application for leave"
FIXTURE_FONTS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "main", "tests",
                             "fixtures", "fonts")


def run(*args, env=None):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)


def encode(text, encoding):
    return subprocess.run([CONVERT, "--from", "AnmolUni", "--to", encoding], input=text.encode(),
                          check=True, capture_output=True).stdout.decode()


def fodt(body, font=FONT, size="18pt", span_fonts=(), complex_font=None, paragraph_gap="0cm"):
    """A flat OpenDocument text whose default paragraph style uses font at size, complex_font
    (font if None) for complex scripts, and paragraph_gap below each paragraph; the text style
    "T{i}" sets span_fonts[i]. The section style "Columns" sets two columns, the paragraph style
    "ColumnBreak" begins a column and the cell style "Cell" draws a cell's border."""
    faces = "".join(f'<style:font-face style:name="F{i}" svg:font-family="\'{family}\'"/>'
                    for i, family in enumerate(span_fonts))
    spans = "".join(f'<style:style style:name="T{i}" style:family="text"><style:text-properties '
                    f'style:font-name="F{i}" style:font-name-complex="F{i}"/></style:style>'
                    for i in range(len(span_fonts)))
    return f"""<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
  xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
  xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
  xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
  xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
  xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
  office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
 <office:font-face-decls><style:font-face style:name="F" svg:font-family="'{font}'"/><style:font-face style:name="C" svg:font-family="'{complex_font or font}'"/>{faces}</office:font-face-decls>
 <office:styles>
  <style:default-style style:family="paragraph">
   <style:paragraph-properties fo:margin-bottom="{paragraph_gap}"/>
   <style:text-properties style:font-name="F" fo:font-size="{size}"
     style:font-name-complex="C" style:font-size-complex="{size}"/>
  </style:default-style>
  <style:style style:name="Break" style:family="paragraph"><style:paragraph-properties fo:break-before="page"/></style:style>
  <style:style style:name="ColumnBreak" style:family="paragraph"><style:paragraph-properties fo:break-before="column"/></style:style>
 </office:styles>
 <office:automatic-styles>{spans}
  <style:style style:name="Columns" style:family="section"><style:section-properties><style:columns fo:column-count="2" fo:column-gap="1cm"/></style:section-properties></style:style>
  <style:style style:name="Cell" style:family="table-cell"><style:table-cell-properties fo:padding="0.1cm" fo:border="0.5pt solid #000000"/></style:style>
 </office:automatic-styles>
 <office:body><office:text>{body}</office:text></office:body>
</office:document>
"""


def paragraphs(lines):
    return "".join(f"<text:p>{escape(line)}</text:p>" for line in lines)


def span_paragraphs(paragraphs, families):
    """Paragraphs of spans, each in the text style of its family, legacy text encoded."""
    def span(family, text):
        typed = encode(text, LEGACY_FAMILIES[family]) if family in LEGACY_FAMILIES else text
        return f'<text:span text:style-name="T{families.index(family)}">{escape(typed)}</text:span>'
    return "".join("<text:p>" + "".join(span(*piece) for piece in p) + "</text:p>"
                   for p in paragraphs)


def two_columns(columns):
    """A section of two columns, each of its paragraphs."""
    first, second = columns
    return ('<text:section text:style-name="Columns" text:name="Columns">' + paragraphs(first)
            + f'<text:p text:style-name="ColumnBreak">{escape(second[0])}</text:p>'
            + paragraphs(second[1:]) + "</text:section>")


def table(rows):
    """A table of rows of cells, each cell a paragraph in a border."""
    return (f'<table:table><table:table-column table:number-columns-repeated="{len(rows[0])}"/>'
            + "".join("<table:table-row>" + "".join(
                f'<table:table-cell table:style-name="Cell"><text:p>{escape(cell)}</text:p>'
                "</table:table-cell>" for cell in row) + "</table:table-row>" for row in rows)
            + "</table:table>")


def ascii_encoded(text, encoding):
    """text typed in encoding, which must need no character outside ASCII."""
    typed = encode(text, encoding)
    if not typed.isascii():
        raise ValueError(f"{encoding} types {text!r} outside ASCII")
    return typed


def font_config(path, folders):
    """A fontconfig file that adds folders to the system's fonts."""
    dirs = "".join(f"<dir>{os.path.abspath(folder)}</dir>" for folder in folders)
    write(path, f"""<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><include ignore_missing="yes">/etc/fonts/fonts.conf</include>{dirs}
<cachedir>{os.path.join(OUT, "fontconfig-cache")}</cachedir></fontconfig>
""")


def jpeg_frame(data):
    """Width, height and number of colour components of a JPEG."""
    i = 2
    while i < len(data):
        marker, length = data[i + 1], struct.unpack(">H", data[i + 2:i + 4])[0]
        if marker in (0xC0, 0xC1, 0xC2):
            height, width, components = struct.unpack(">HHB", data[i + 5:i + 10])
            return width, height, components
        i += 2 + length
    raise ValueError("no frame header in JPEG")


def scanned_pdf(jpegs, path, dpi):
    """A PDF of one full-page image per JPEG and no text layer at all."""
    objects = {1: b"<< /Type /Catalog /Pages 2 0 R >>"}
    kids = []
    for n, jpeg in enumerate(jpegs):
        page, content, image = 3 + 3 * n, 4 + 3 * n, 5 + 3 * n
        width, height, components = jpeg_frame(jpeg)
        space = b"/DeviceGray" if components == 1 else b"/DeviceRGB"
        w, h = width * 72 / dpi, height * 72 / dpi
        draw = f"q {w:.2f} 0 0 {h:.2f} 0 0 cm /Im Do Q".encode()
        objects[page] = (f"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 {w:.2f} {h:.2f}] "
                         f"/Resources << /XObject << /Im {image} 0 R >> >> /Contents {content} 0 R >>").encode()
        objects[content] = b"<< /Length %d >>\nstream\n" % len(draw) + draw + b"\nendstream"
        objects[image] = (b"<< /Type /XObject /Subtype /Image /Width %d /Height %d /ColorSpace %s "
                          b"/BitsPerComponent 8 /Filter /DCTDecode /Length %d >>\nstream\n"
                          % (width, height, space, len(jpeg)) + jpeg + b"\nendstream")
        kids.append(f"{page} 0 R")
    objects[2] = f"<< /Type /Pages /Kids [{' '.join(kids)}] /Count {len(kids)} >>".encode()
    write_pdf(objects, path)


def empty_pages_pdf(path, count, width=595, height=842):
    """A PDF of count empty pages of width by height points."""
    objects = {1: b"<< /Type /Catalog /Pages 2 0 R >>"}
    for n in range(count):
        objects[3 + n] = b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 %d %d] >>" % (width, height)
    kids = " ".join(f"{3 + n} 0 R" for n in range(count))
    objects[2] = f"<< /Type /Pages /Kids [{kids}] /Count {count} >>".encode()
    write_pdf(objects, path)


def pdf_stream(data):
    return b"<< /Length %d >>\nstream\n" % len(data) + data + b"\nendstream"


def nameless_font_pdf(lines, path, size=14):
    """A PDF of one page whose lines are set in a Type 3 font with no name, a box for each
    printable ASCII character, its text layer the characters themselves."""
    codes = range(0x20, 0x7F)
    glyph = {c: 7 + i for i, c in enumerate(codes)}  # write_pdf numbers objects from 1 on
    cmap = (b"/CIDInit /ProcSet findresource begin 12 dict begin begincmap /CMapName /Boxes def "
            b"1 begincodespacerange <20> <7E> endcodespacerange "
            b"1 beginbfrange <20> <7E> <0020> endbfrange "
            b"endcmap CMapName currentdict /CMap defineresource pop end end")
    objects = {1: b"<< /Type /Catalog /Pages 2 0 R >>",
               2: b"<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
               3: b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] "
                  b"/Resources << /Font << /F1 5 0 R >> >> /Contents 4 0 R >>",
               6: pdf_stream(cmap)}
    objects[5] = (
        "<< /Type /Font /Subtype /Type3 /FontBBox [0 0 600 700] /FontMatrix [0.001 0 0 0.001 0 0] "
        f"/CharProcs << {' '.join(f'/g{c} {glyph[c]} 0 R' for c in codes)} >> "
        f"/Encoding << /Type /Encoding /Differences [32 {' '.join(f'/g{c}' for c in codes)}] >> "
        f"/FirstChar 32 /LastChar 126 /Widths [{' '.join('600' for _ in codes)}] "
        "/ToUnicode 6 0 R /Resources << >> >>").encode()
    box = b"600 0 100 0 500 700 d1 100 0 400 700 re f"
    for c in codes:
        objects[glyph[c]] = pdf_stream(b"600 0 d0" if c == 0x20 else box)

    def literal(line):
        return "(" + line.replace("\\", "\\\\").replace("(", "\\(").replace(")", "\\)") + ")"
    shown = " ".join(f"{literal(line)} '" for line in lines)
    objects[4] = pdf_stream(f"BT /F1 {size} Tf 72 760 Td {size * 1.5} TL {shown} ET".encode())
    write_pdf(objects, path)


def write_pdf(objects, path):
    out, offsets = bytearray(b"%PDF-1.4\n"), {}
    for number in sorted(objects):
        offsets[number] = len(out)
        out += b"%d 0 obj\n" % number + objects[number] + b"\nendobj\n"
    xref = len(out)
    out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
    out += b"".join(b"%010d 00000 n \n" % offsets[n] for n in sorted(objects))
    out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
    with open(path, "wb") as f:
        f.write(out)


def png_chunk(kind, data):
    import zlib
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png_header(width, height):
    return b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 0, 0, 0, 0))


def blank_png(path, width=400, height=200):
    import zlib
    rows = b"".join(b"\0" + b"\xff" * width for _ in range(height))
    with open(path, "wb") as f:
        f.write(png_header(width, height) + png_chunk(b"IDAT", zlib.compress(rows)) + png_chunk(b"IEND", b""))


def claimed_tiff(path, width, height):
    """A bilevel TIFF page whose header claims width by height pixels, with a single row of them."""
    row = b"\0" * ((width + 7) // 8)
    long_tags = {256: width, 257: height, 278: height, 279: len(row)}  # size, rows a strip, bytes
    short_tags = {258: 1, 259: 1, 262: 0, 277: 1}  # 1 bit, no compression, white is 0, gray
    count = len(long_tags) + len(short_tags) + 1
    data_offset = 8 + 2 + 12 * count + 4
    entries = {tag: struct.pack("<HHII", tag, 4, 1, value) for tag, value in long_tags.items()}
    entries.update({tag: struct.pack("<HHIHH", tag, 3, 1, value, 0) for tag, value in short_tags.items()})
    entries[273] = struct.pack("<HHII", 273, 4, 1, data_offset)  # where the strip starts
    ifd = struct.pack("<H", count) + b"".join(entries[tag] for tag in sorted(entries)) + struct.pack("<I", 0)
    with open(path, "wb") as f:
        f.write(b"II*\0" + struct.pack("<I", 8) + ifd + row)


def claimed_png(path, width, height):
    """A PNG whose header claims width by height pixels, with a single row of them."""
    import zlib
    with open(path, "wb") as f:
        f.write(png_header(width, height) + png_chunk(b"IDAT", zlib.compress(b"\0" + b"\xff" * width))
                + png_chunk(b"IEND", b""))


def word_document(text):
    """The main part of a Word document of one paragraph."""
    return ('<w:document xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">'
            f"<w:body><w:p><w:r><w:t>{escape(text)}</w:t></w:r></w:p></w:body></w:document>")


def encrypted_zip(path, name, data):
    """A zip of one stored entry whose flags say it is encrypted, as a password-protected one."""
    with zipfile.ZipFile(path, "w") as z:
        z.writestr(name, data)
    with open(path, "r+b") as f:
        archive = bytearray(f.read())
        for signature, flags_at in [(b"PK\x03\x04", 6), (b"PK\x01\x02", 8)]:
            archive[archive.index(signature) + flags_at] |= 1
        f.seek(0)
        f.write(archive)


def convert_with_libreoffice(sources, target_format, env=None):
    profile = os.path.join(OUT, "lo-profile")
    run("soffice", "--headless", f"-env:UserInstallation=file://{profile}", "--convert-to",
        target_format, "--outdir", OUT, *sources, env=env)


def write(name, text):
    path = os.path.join(OUT, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return path


os.makedirs(OUT, exist_ok=True)
write("prose.txt", "\n".join(PROSE) + "\n")
write("legacy-prose.txt", LEGACY_PROSE + "\n")

# A Word document by a real word processor: paragraphs, a line break, a table, a last paragraph.
word = write("word.fodt", fodt(
    paragraphs(PROSE[:2])
    + f"<text:p>{escape(PROSE[2])}<text:line-break/>{escape(PROSE[3])}</text:p>"
    + "<table:table><table:table-column table:number-columns-repeated=\"2\"/><table:table-row>"
    + "<table:table-cell><text:p>ਖੱਬਾ ਖ਼ਾਨਾ</text:p></table:table-cell>"
    + "<table:table-cell><text:p>ਸੱਜਾ ਖ਼ਾਨਾ</text:p></table:table-cell>"
    + "</table:table-row></table:table>"
    + "<text:p>ਅੰਤ।</text:p>"))
convert_with_libreoffice([word], "docx")

unicode_pdf = write("unicode.fodt", fodt(paragraphs(PROSE)))
# One line of prose a page, so that a scan of it shows whether pages keep their order.
pages_fodt = write("pages.fodt", fodt(paragraphs(PROSE[:1]) + "".join(
    f'<text:p text:style-name="Break">{escape(line)}</text:p>' for line in PROSE[1:])))
clusters = write("clusters.fodt", fodt(paragraphs([CLUSTERS]), size="10pt"))
write("clusters.txt", CLUSTERS + "\n")
signs_at_commas = write("signs-at-commas.fodt", fodt(paragraphs([SIGNS_AT_COMMAS])))
write("signs-at-commas.txt", SIGNS_AT_COMMAS + "\n")
two_columns_pdf = write("two-columns.fodt", fodt(two_columns(COLUMNS), size="14pt",
                                                 paragraph_gap="0.4cm"))
write("two-columns.txt", "".join(p + "\n" for column in COLUMNS for p in column))
table_pdf = write("table.fodt", fodt(paragraphs([TABLE_TITLE]) + table(TABLE)
                                     + paragraphs([TABLE_END]), size="14pt"))
write("table.txt", "\n".join([TABLE_TITLE, *("\t".join(row) for row in TABLE), TABLE_END]) + "\n")
english_gurmukhi = write("english-gurmukhi.fodt", fodt(paragraphs(ENGLISH_GURMUKHI), LATIN, "12pt",
                                                       complex_font=FONT))
write("english-gurmukhi.txt", "\n".join(ENGLISH_GURMUKHI) + "\n")
sources = [unicode_pdf, pages_fodt, clusters, signs_at_commas, two_columns_pdf, table_pdf,
           english_gurmukhi]
if BENCH:
    pages = [paragraphs(PROSE * 6)] + ['<text:p text:style-name="Break"/>' + paragraphs(PROSE * 6)] * 99
    sources.append(write("hundred-pages.fodt", fodt("".join(pages), size="12pt")))
convert_with_libreoffice(sources, "pdf")

# The letter in mixed fonts, exported with the fixture fonts that declare the legacy families.
families = [LATIN, *LEGACY_FAMILIES]
mixed = write("mixed-fonts.fodt", fodt(span_paragraphs(MIXED_FONTS, families), LATIN, "14pt",
                                       families))
write("mixed-fonts.txt", "".join("".join(text for _, text in p) + "\n" for p in MIXED_FONTS))
split_families = [LATIN, "AnmolLipi", "Amar Lipi Classic"]
mixed_sources = [mixed, write("split-word.fodt", fodt(span_paragraphs(SPLIT_WORD, split_families),
                                                      LATIN, "14pt", split_families))]
# Legacy text layers, each in the fixture font of its family, as a legacy document is set.
for family, encoding in LEGACY_FAMILIES.items():
    mixed_sources.append(write(f"legacy-{family.lower()}.fodt", fodt(
        paragraphs([ascii_encoded(LEGACY_PROSE, encoding)]), family)))
mixed_sources.append(write("two-columns-legacy.fodt", fodt(
    two_columns([[ascii_encoded(p, "AnmolLipi") for p in column] for column in COLUMNS]),
    "AnmolLipi", "14pt", paragraph_gap="0.4cm")))
mixed_sources.append(write("table-legacy.fodt", fodt(
    paragraphs([ascii_encoded(TABLE_TITLE, "AnmolLipi")])
    + table([[ascii_encoded(cell, "AnmolLipi") for cell in row] for row in TABLE])
    + paragraphs([ascii_encoded(TABLE_END, "AnmolLipi")]), "AnmolLipi", "14pt")))
if BENCH:
    letter = span_paragraphs(MIXED_FONTS * 6, families)
    mixed_sources.append(write("hundred-pages-mixed.fodt", fodt(
        letter + ('<text:p text:style-name="Break"/>' + letter) * 99, LATIN, "12pt", families)))
config = os.path.join(OUT, "fonts.conf")
font_config(config, [os.path.join(FIXTURE_FONTS, "system"), os.path.join(FIXTURE_FONTS, "folder")])
convert_with_libreoffice(mixed_sources, "pdf", dict(os.environ, FONTCONFIG_FILE=config))

# The clusters drawn by cairo: Pango's own layout, and LibreOffice's PDF printed again by cairo.
run("pango-view", "--no-display", f"--font={FONT} 12",
    "--output=" + os.path.join(OUT, "clusters-pango.pdf"), "--text=" + CLUSTERS)
run("pdftocairo", "-pdf", os.path.join(OUT, "clusters.pdf"), os.path.join(OUT, "clusters-cairo.pdf"))

nameless_font_pdf([encode(LEGACY_PROSE, "AnmolLipi"), encode(LEGACY_PROSE, "Asees"),
                   NAMELESS_ENGLISH], os.path.join(OUT, "nameless-fonts.pdf"))
write("nameless-fonts.txt", "\n".join([LEGACY_PROSE, LEGACY_PROSE, NAMELESS_ENGLISH]) + "\n")

# Page images of the Unicode PDF at 300 dpi, and a scan of it without a text layer.
unicode_pdf = os.path.join(OUT, "unicode.pdf")
run("pdftoppm", "-r", "300", "-png", "-singlefile", unicode_pdf, os.path.join(OUT, "page"))
run("pdftoppm", "-r", "300", "-jpeg", "-singlefile", unicode_pdf, os.path.join(OUT, "page"))
shutil.copy(os.path.join(OUT, "page.jpg"), os.path.join(OUT, "page.jpeg"))
with open(os.path.join(OUT, "page.jpg"), "rb") as f:
    scan = f.read()
scanned_pdf([scan], os.path.join(OUT, "scanned.pdf"), 300)
run("pdftoppm", "-r", "300", "-jpeg", os.path.join(OUT, "pages.pdf"), os.path.join(OUT, "pages"))
page_scans = []
for n in range(1, len(PROSE) + 1):
    with open(os.path.join(OUT, f"pages-{n}.jpg"), "rb") as f:
        page_scans.append(f.read())
scanned_pdf(page_scans, os.path.join(OUT, "scanned-pages.pdf"), 300)
if BENCH:
    scanned_pdf([scan] * 30, os.path.join(OUT, "scanned-30-pages.pdf"), 300)
blank_png(os.path.join(OUT, "blank.png"))
# The first two pages scanned as most office scanners keep them, 1-bit with fax compression, in
# one TIFF; and the same file cut short in its second page.
run("convert", *[os.path.join(OUT, f"pages-{n}.jpg") for n in (1, 2)], "-colorspace", "Gray",
    "-threshold", "50%", "-density", "300", "-units", "PixelsPerInch", "-compress", "Group4",
    os.path.join(OUT, "pages.tif"))
with open(os.path.join(OUT, "pages.tif"), "rb") as f:
    tiff = f.read()
with open(os.path.join(OUT, "damaged.tif"), "wb") as f:
    f.write(tiff[:len(tiff) * 3 // 4])
# The page's PNG and JPEG cut short halfway through their pixels, as an interrupted copy leaves them.
for name in ["page.png", "page.jpg"]:
    with open(os.path.join(OUT, name), "rb") as f:
        image = f.read()
    with open(os.path.join(OUT, "damaged" + os.path.splitext(name)[1]), "wb") as f:
        f.write(image[:len(image) // 2])

# Files that are not what they claim to be.
with open(os.path.join(OUT, "damaged.pdf"), "wb") as f:
    f.write(b"%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 9 0 R >>\ngarbage without an end\n")
shutil.copy(os.path.join(OUT, "page.png"), os.path.join(OUT, "image-named.pdf"))
write("text-named.png", "this is no image\n")
write_bad_word_files(OUT)
with zipfile.ZipFile(os.path.join(OUT, "no-document.docx"), "w") as z:
    z.writestr("word/styles.xml", "<styles/>")
# Archives that one reader could read one way and another another, or that hide their parts.
with zipfile.ZipFile(os.path.join(OUT, "duplicate-document.docx"), "w") as z:
    z.writestr("word/document.xml", word_document("one text"))
    with warnings.catch_warnings():
        warnings.simplefilter("ignore")  # zipfile warns of the duplicate this is about
        z.writestr("word/document.xml", word_document("another text"))
with zipfile.ZipFile(os.path.join(OUT, "escaping-name.docx"), "w") as z:
    z.writestr("word/document.xml", word_document("text"))
    z.writestr("../word/document.xml", word_document("text outside"))
encrypted_zip(os.path.join(OUT, "encrypted.docx"), "word/document.xml", word_document("text"))
# Files that claim more than a reader takes.
claimed_png(os.path.join(OUT, "huge.png"), 100000, 100000)
claimed_png(os.path.join(OUT, "many-pixels.png"), 15000, 15000)
claimed_png(os.path.join(OUT, "wide.png"), 30000, 10)
claimed_tiff(os.path.join(OUT, "huge.tif"), 100000, 100000)
empty_pages_pdf(os.path.join(OUT, "empty-1001-pages.pdf"), 1001)
empty_pages_pdf(os.path.join(OUT, "huge-page.pdf"), 1, 14400, 14400)
empty_pages_pdf(os.path.join(OUT, "absurd-page.pdf"), 1, 10**30, 10**30)
write("notes.txt", "plain text\n")
write("letter.wpd", "a WordPerfect letter\n")
for name in ["page.png", "word.docx"]:
    base, ext = os.path.splitext(name)
    shutil.copy(os.path.join(OUT, name), os.path.join(OUT, base + "-upper" + ext.upper()))

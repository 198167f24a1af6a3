#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the RTF documents that the .rtf conversion tests read and convert, into OUT_DIR.

Most are written by hand the way Word writes RTF (a font table with \\panose and \\falt, a colour
table, a style sheet, \\info, \\rtlch/\\ltrch runs), so that every byte is the one the test
expects; one is saved by LibreOffice from a flat OpenDocument text when soffice is installed.
Legacy-encoded text comes from tolmerin-convert. A 200-page document for timing with --bench.
Usage: make-rtf-fixtures.py TOLMERIN_CONVERT OUT_DIR [--bench]
"""
import os
import shutil
import subprocess
import sys
import tempfile

CONVERT, OUT = sys.argv[1], os.path.abspath(sys.argv[2])
BENCH = "--bench" in sys.argv[3:]

PRITHVI = "ਉਸ ਨੇ ਪ੍ਰਿਥਵੀ ਬਾਰੇ ਇੱਕ ਲੰਮਾ ਲੇਖ ਲਿਖਿਆ।"
KISAN = "ਕਿਸਾਨਾਂ ਨੇ ਇਸ ਸਾਲ ਕਣਕ ਦੀ ਚੰਗੀ ਫ਼ਸਲ ਵੱਢੀ।"
SCHOOL = "ਸਕੂਲ ਦੇ ਬੱਚਿਆਂ ਨੇ ਪ੍ਰਿੰਸੀਪਲ ਨੂੰ ਫੁੱਲ ਭੇਟ ਕੀਤੇ।"
PAPER = "ਮੇਰੇ ਪਿਤਾ ਜੀ ਹਰ ਰੋਜ਼ ਅਖ਼ਬਾਰ ਪੜ੍ਹਦੇ ਹਨ।"
# Its AnmolLipi holds Windows-1252's high characters: œ (0x9C), ‹ (0x8B), ‘ and ’ (0x91, 0x92).
GURU = "ਪੁੱਤ੍ਤਰ ਗੁਰੂ ਨਾਨਕ ਦੇਵ ਜੀ ÷ ‘ਸਿੱਖ’"

# The fonts every fixture's table holds, numbered as Word numbers them: f0 the default.
FONTS = (r"{\fonttbl{\f0\froman\fcharset0\fprq2{\*\panose 02020603050405020304}Times New Roman;}"
         r"{\f1\fnil\fcharset0\fprq2 AnmolLipi;}"
         "\r\n"
         r"{\f2\fswiss\fcharset0\fprq2{\*\panose 020b0604020202020204}Arial{\*\falt Helvetica};}"
         r"{\f3\fnil\fcharset2\fprq2 Asees;}{\f4\fswiss\fcharset0\fprq2 Raavi;}}")
# What Word writes between the font table and the text; none of it is text. The title is in
# AnmolLipi's letters: it must be neither read nor converted.
PREAMBLE = ("\r\n" r"{\colortbl;\red0\green0\blue0;\red0\green0\blue255;}"
            r"{\stylesheet{\ql \li0\ri0\widctlpar\f0\fs24\lang1033 \snext0 Normal;}"
            r"{\s1\ql \f1\fs28 \sbasedon0 \snext1 Punjabi Body;}}"
            r"{\info{\title ikqwb}{\author Tolmerin}}{\*\generator make-rtf-fixtures;}"
            "\r\n" r"\paperw11906\paperh16838\margl1440\margr1440\viewkind4\uc1 ")


def encode(text, encoding):
    return subprocess.run([CONVERT, "--from", "AnmolUni", "--to", encoding], input=text.encode(),
                          check=True, capture_output=True).stdout.decode()


def legacy_rtf(text):
    """Legacy text as Word writes it: ASCII as it is, the high characters as \\'hh bytes."""
    out = []
    for c in text:
        if c in "\\{}":
            out.append("\\" + c)
        elif ord(c) < 0x80:
            out.append(c)
        else:
            out.append("\\'%02x" % c.encode("cp1252")[0])
    return "".join(out)


def unicode_rtf(text, fallback="\\'3f"):
    """Unicode text as Word writes it: \\uN and its fallback, ASCII as it is."""
    return "".join(c if ord(c) < 0x80 else f"\\u{ord(c)}{fallback}" for c in text)


def run(text, font, extra=""):
    """A run the way Word writes one: the complex-script font, then the Latin one."""
    return rf"{{\rtlch\fcs1 \af{font} \ltrch\fcs0 \f{font}{extra} {text}}}"


def paragraph(*runs):
    return r"\pard\plain \ltrpar\ql \f0\fs24 " + "".join(runs) + "\\par\r\n"


def document(name, body, header=""):
    with open(os.path.join(OUT, name), "w", encoding="latin-1", newline="") as f:
        f.write(r"{\rtf1\ansi\ansicpg1252\deff0\deflang1033" + FONTS + PREAMBLE + header + body
                + "}")


# A 1x1 PNG as a picture's hex data, and as \bin data followed by bytes that are braces.
PNG = ("89504e470d0a1a0a0000000d4948445200000001000000010802000000907753de"
       "0000000c4944415408d763f8cfc0f00f0003fe01fee1c2d9e00000000049454e44ae426082")
BINARY = bytes.fromhex(PNG).decode("latin-1") + "{}}"
PICTURES = (r"{\*\shppict{\pict\pngblip\picw1\pich1\picwgoal15\pichgoal15 " + PNG + "}}"
            + r"{\pict\pngblip\picw1\pich1\bin" + str(len(BINARY)) + " " + BINARY + "}")


def anmollipi_paragraph():
    """An English paragraph, a paragraph in AnmolLipi, and pictures that are no text."""
    document("anmollipi-paragraph.rtf",
             paragraph(run("Application for leave", 0))
             + paragraph(run(legacy_rtf(encode(PRITHVI, "AnmolLipi")), 1))
             + paragraph(PICTURES))


def asees_stretch():
    """An English paragraph with a stretch in Asees, a legacy font of the symbol charset."""
    document("asees-stretch.rtf",
             paragraph(run("Dear Sir, ", 2), run(legacy_rtf(encode(KISAN, "Asees")), 3),
                       run(" (ref. 12/2024)", 2)))


def high_bytes():
    """A legacy font's high bytes: as \\'hh in an ANSI font (AnmolLipi) and a symbol font (Asees),
    and as LibreOffice writes them, \\uN with the byte as fallback."""
    guru = encode(GURU, "AnmolLipi")
    as_unicode = "".join(
        c if ord(c) < 0x80 else "\\u%d\\'%02x" % (ord(c), c.encode("cp1252")[0]) for c in guru)
    document("high-bytes.rtf",
             paragraph(run(legacy_rtf(guru), 1))
             + paragraph(run(legacy_rtf(encode(GURU, "Asees")), 3))
             + paragraph(run(as_unicode, 1)))


def unicode_gurmukhi():
    """Unicode Gurmukhi as \\uN in Raavi, English in the same runs, and \\uc0 and \\uc2."""
    document("unicode.rtf",
             paragraph(run(unicode_rtf("Office ਦਫ਼ਤਰ"), 4))
             + paragraph(run(unicode_rtf("ਕ"), 4, r"\b\ab"), run(unicode_rtf("ਿਤਾਬ ਅਤੇ Book"), 4))
             + paragraph(run("Only English here.", 0))
             + paragraph(r"{\uc0" + run(unicode_rtf(PRITHVI, fallback=" "), 4) + "}")
             + paragraph(r"{\uc2" + run(unicode_rtf(KISAN, fallback="??"), 4) + "}"))


def table():
    """A table row: English in one cell, AnmolLipi in the other."""
    row = (r"\trowd \trgaph108\trleft-108\cellx4000\cellx8000" "\r\n"
           r"\pard\plain \intbl\ql \f0\fs24 " + run("Name", 2) + r"\cell "
           + run("ikqwb", 1) + r"\cell " "\r\n"
           r"\pard\plain \intbl {\trowd \trgaph108\trleft-108\cellx4000\cellx8000\row }" "\r\n")
    document("table.rtf", row + paragraph(run("After the table.", 0)))


def sihari_group():
    """A word whose sihari is bold in a group of its own: {\\b i}kqwb."""
    document("sihari-group.rtf",
             r"\pard\plain \ltrpar\ql \f1\fs24 {\b i}kqwb{\f0  Book}\par" "\r\n")


def header():
    """A header in Asees with English beside it, a body paragraph and a footnote in AnmolLipi."""
    head = (r"{\header \pard\plain \ltrpar\ql \f0\fs24 "
            + run(legacy_rtf(encode(SCHOOL, "Asees")), 3) + run(" Gazette", 2) + "\\par}\r\n")
    note = (r"{\super\chftn}{\footnote \pard\plain \ltrpar\ql \f0\fs20 {\super\chftn}"
            + run(legacy_rtf(encode(PAPER, "AnmolLipi")), 1) + "}")
    document("header.rtf", paragraph(run(legacy_rtf(encode(PRITHVI, "AnmolLipi")), 1), note),
             header=head)


def libreoffice_made():
    """The same kinds of text saved by LibreOffice from a flat OpenDocument text, when it is
    installed: a bold sihari, a Raavi stretch in English, high bytes."""
    soffice = shutil.which("soffice")
    if soffice is None:
        return
    fodt = f"""<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
<office:font-face-decls><style:font-face style:name="AnmolLipi" svg:font-family="AnmolLipi"/><style:font-face style:name="Raavi" svg:font-family="Raavi"/></office:font-face-decls>
<office:automatic-styles>
<style:style style:name="TBold" style:family="text"><style:text-properties style:font-name="AnmolLipi" fo:font-weight="bold"/></style:style>
<style:style style:name="TAnmol" style:family="text"><style:text-properties style:font-name="AnmolLipi"/></style:style>
<style:style style:name="TRaavi" style:family="text"><style:text-properties style:font-name="Raavi" style:font-name-complex="Raavi"/></style:style>
</office:automatic-styles>
<office:body><office:text>
<text:p><text:span text:style-name="TBold">i</text:span><text:span text:style-name="TAnmol">kqwb</text:span></text:p>
<text:p>English <text:span text:style-name="TRaavi">ਕਿਤਾਬ</text:span> end</text:p>
<text:p><text:span text:style-name="TAnmol">{encode(GURU, "AnmolLipi")}</text:span></text:p>
</office:text></office:body></office:document>
"""
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "libreoffice-made.fodt")
        with open(source, "w", encoding="utf-8") as f:
            f.write(fodt)
        subprocess.run([soffice, "--headless", f"-env:UserInstallation=file://{work}/profile",
                        "--convert-to", "rtf", "--outdir", OUT, source],
                       check=True, capture_output=True, timeout=300)


def bench_document(pages=200):
    """About 500,000 characters in 20,000 runs: AnmolLipi prose with English between."""
    sentences = [legacy_rtf(encode(s, "AnmolLipi")) for s in (PRITHVI, KISAN, SCHOOL, PAPER, GURU)]
    paragraphs = []
    for page in range(pages):
        for line in range(25):
            runs = [run(sentences[(page + line + i) % 5] + " ", 1, r"\b" if i == 2 else "")
                    for i in range(4)]
            runs.append(run(f"ref. {page}-{line} ", 0))
            paragraphs.append(paragraph(*runs))
    document("bench-200-pages.rtf", "".join(paragraphs))


def bad_documents():
    def write(name, data):
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(data)
    write("not-rtf.rtf", b"Dear Sir,\r\nthis is plain text saved with the wrong name.\r\n")
    write("unbalanced.rtf", rb"{\rtf1\ansi{\fonttbl{\f0 AnmolLipi;}}\f0 {\b ikqwb\par}")
    write("deep.rtf", rb"{\rtf1\ansi " + b"{" * 2000 + b"ikqwb" + b"}" * 2000 + b"}")
    write("bin-too-long.rtf", rb"{\rtf1\ansi{\pict\wmetafile8\bin99999 " + b"\x01\x02}}")
    pipe = os.path.join(OUT, "pipe.rtf")  # a named pipe nobody writes: its open would block
    if os.path.exists(pipe):
        os.remove(pipe)
    if hasattr(os, "mkfifo"):
        os.mkfifo(pipe)


os.makedirs(OUT, exist_ok=True)
anmollipi_paragraph()
asees_stretch()
high_bytes()
unicode_gurmukhi()
table()
sihari_group()
header()
bad_documents()
libreoffice_made()
if BENCH:
    bench_document()

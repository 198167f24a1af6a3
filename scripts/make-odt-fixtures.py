#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the OpenDocument texts that the .odt conversion tests read and convert, into OUT_DIR.

Each is written as a flat document (.fodt) the way a word processor keeps its styles, then saved
as .odt by LibreOffice, so that every package is one LibreOffice writes. Legacy-encoded text comes
from tolmerin-convert. A 200-page document for timing with --bench.
Usage: make-odt-fixtures.py TOLMERIN_CONVERT OUT_DIR [--bench]
"""
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import zipfile
from xml.sax.saxutils import escape

CONVERT, OUT = sys.argv[1], os.path.abspath(sys.argv[2])
BENCH = "--bench" in sys.argv[3:]

PRITHVI = "ਉਸ ਨੇ ਪ੍ਰਿਥਵੀ ਬਾਰੇ ਇੱਕ ਲੰਮਾ ਲੇਖ ਲਿਖਿਆ।"
KISAN = "ਕਿਸਾਨਾਂ ਨੇ ਇਸ ਸਾਲ ਕਣਕ ਦੀ ਚੰਗੀ ਫ਼ਸਲ ਵੱਢੀ।"
SCHOOL = "ਸਕੂਲ ਦੇ ਬੱਚਿਆਂ ਨੇ ਪ੍ਰਿੰਸੀਪਲ ਨੂੰ ਫੁੱਲ ਭੇਟ ਕੀਤੇ।"
PAPER = "ਮੇਰੇ ਪਿਤਾ ਜੀ ਹਰ ਰੋਜ਼ ਅਖ਼ਬਾਰ ਪੜ੍ਹਦੇ ਹਨ।"

NAMESPACES = " ".join(f'xmlns:{prefix}="{uri}"' for prefix, uri in [
    ("office", "urn:oasis:names:tc:opendocument:xmlns:office:1.0"),
    ("style", "urn:oasis:names:tc:opendocument:xmlns:style:1.0"),
    ("text", "urn:oasis:names:tc:opendocument:xmlns:text:1.0"),
    ("table", "urn:oasis:names:tc:opendocument:xmlns:table:1.0"),
    ("draw", "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"),
    ("fo", "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"),
    ("svg", "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"),
    ("dc", "http://purl.org/dc/elements/1.1/"),
])

FACES = ["AnmolLipi", "Asees", "Liberation Serif", "Lohit Gurmukhi", "Raavi"]

# Styles a user makes: a Punjabi body style based on a Punjabi base style that names the font,
# a character style in Asees, the header's and the footnotes' paragraph styles.
COMMON_STYLES = """
<style:default-style style:family="paragraph"><style:text-properties style:font-name="Liberation Serif" fo:font-size="12pt" style:font-name-complex="Lohit Gurmukhi" style:font-size-complex="12pt"/></style:default-style>
<style:style style:name="Standard" style:family="paragraph" style:class="text"/>
<style:style style:name="Punjabi_20_Base" style:display-name="Punjabi Base" style:family="paragraph" style:parent-style-name="Standard"><style:text-properties style:font-name="AnmolLipi"/></style:style>
<style:style style:name="Punjabi_20_Body" style:display-name="Punjabi Body" style:family="paragraph" style:parent-style-name="Punjabi_20_Base"><style:text-properties fo:font-size="14pt" fo:font-weight="bold"/></style:style>
<style:style style:name="Header" style:family="paragraph" style:parent-style-name="Standard" style:class="extra"/>
<style:style style:name="Footnote" style:family="paragraph" style:parent-style-name="Standard" style:class="extra"><style:text-properties fo:font-size="10pt"/></style:style>
<style:style style:name="Asees_20_Char" style:display-name="Asees Char" style:family="text"><style:text-properties style:font-name="Asees"/></style:style>
"""

# Direct formatting, which LibreOffice keeps as automatic styles.
AUTOMATIC_STYLES = """
<style:style style:name="PAnmol" style:family="paragraph" style:parent-style-name="Standard"><style:text-properties style:font-name="AnmolLipi"/></style:style>
<style:style style:name="PRaavi" style:family="paragraph" style:parent-style-name="Standard"><style:text-properties style:font-name="Raavi" style:font-name-complex="Raavi"/></style:style>
<style:style style:name="TBold" style:family="text"><style:text-properties fo:font-weight="bold" style:font-weight-asian="bold" style:font-weight-complex="bold"/></style:style>
<style:style style:name="TAsees" style:family="text"><style:text-properties style:font-name="Asees"/></style:style>
<style:style style:name="TEnglish" style:family="text"><style:text-properties style:font-name="Liberation Serif"/></style:style>
<style:page-layout style:name="pm1"><style:page-layout-properties fo:page-width="21cm" fo:page-height="29.7cm" fo:margin-top="2cm" fo:margin-bottom="2cm" fo:margin-left="2cm" fo:margin-right="2cm"/><style:header-style><style:header-footer-properties fo:min-height="0cm" fo:margin-bottom="0.5cm"/></style:header-style></style:page-layout>
"""


def encode(text, encoding):
    return subprocess.run([CONVERT, "--from", "AnmolUni", "--to", encoding], input=text.encode(),
                          check=True, capture_output=True).stdout.decode()


def p(content, style="Standard"):
    return f'<text:p text:style-name="{style}">{content}</text:p>'


def span(content, style):
    return f'<text:span text:style-name="{style}">{content}</text:span>'


def family_value(face):
    """svg:font-family quotes a family of more than one word."""
    return f"'{face}'" if " " in face else face


def fodt(name, body, header=""):
    faces = "".join(f'<style:font-face style:name="{face}" svg:font-family="{family_value(face)}"/>'
                    for face in FACES)
    header_xml = f"<style:header>{header}</style:header>" if header else ""
    document = f"""<?xml version="1.0" encoding="UTF-8"?>
<office:document {NAMESPACES} office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.text">
<office:font-face-decls>{faces}</office:font-face-decls>
<office:styles>{COMMON_STYLES}</office:styles>
<office:automatic-styles>{AUTOMATIC_STYLES}</office:automatic-styles>
<office:master-styles><style:master-page style:name="Standard" style:page-layout-name="pm1">{header_xml}</style:master-page></office:master-styles>
<office:body><office:text>{body}</office:text></office:body>
</office:document>
"""
    with open(os.path.join(SOURCES, name + ".fodt"), "w", encoding="utf-8") as f:
        f.write(document)


def documents():
    """One feature each, the legacy ones converting to PRITHVI, KISAN, SCHOOL or PAPER."""
    fodt("letter", p("Application for leave")
         + p(escape(encode(PRITHVI, "AnmolLipi")), "Punjabi_20_Body")
         + p("Yours faithfully"))
    fodt("span", p("Dear Sir, " + span(escape(encode(KISAN, "Asees")), "Asees_20_Char")
                   + " (ref. 12/2024)"))
    fodt("table", '<table:table table:name="Table1"><table:table-column table:number-columns-repeated="2"/>'
         '<table:table-row><table:table-cell office:value-type="string">' + p("Name") + "</table:table-cell>"
         '<table:table-cell office:value-type="string">' + p(escape(encode(SCHOOL, "AnmolLipi")), "PAnmol")
         + "</table:table-cell></table:table-row></table:table>")
    # The sihari of ਕਿਤਾਬ typed before its consonant, bold in a span of its own.
    fodt("split-word", p(span("i", "TBold") + "kqwb", "PAnmol"))
    fodt("header", p("Body text"), header=p(span(escape(encode(PAPER, "Asees")), "TAsees"), "Header"))
    # What a reader must find around a paragraph: a footnote, a text box and a comment.
    note = ('<text:note text:id="ftn1" text:note-class="footnote"><text:note-citation>1</text:note-citation>'
            f'<text:note-body>{p(escape(encode(KISAN, "AnmolLipi")), "PAnmol")}</text:note-body></text:note>')
    box = ('<draw:frame draw:name="Box" text:anchor-type="paragraph" svg:width="8cm" svg:height="2cm" draw:z-index="0">'
           f'<draw:text-box>{p(escape(encode(SCHOOL, "AnmolLipi")), "PAnmol")}</draw:text-box></draw:frame>')
    comment = ('<office:annotation><dc:creator>Harpreet</dc:creator><dc:date>2024-05-01T10:00:00</dc:date>'
               f'{p(escape(encode(PAPER, "AnmolLipi")), "PAnmol")}</office:annotation>')
    fodt("stories", p(escape(encode(PRITHVI, "AnmolLipi")) + note, "PAnmol")
         + p("Box and comment" + comment + box))
    fodt("spacing", p("ikqwb<text:s text:c=\"3\"/>Aqy<text:tab/>ikqwb<text:line-break/>Aqy", "PAnmol"))
    fodt("tracked", '<text:tracked-changes text:track-changes="true"><text:changed-region text:id="ct1">'
         '<text:deletion><office:change-info><dc:creator>Harpreet</dc:creator><dc:date>2024-05-01T10:00:00</dc:date>'
         f'</office:change-info>{p(escape(encode("ਪੁਰਾਣਾ ", "AnmolLipi")), "PAnmol")}</text:deletion>'
         "</text:changed-region></text:tracked-changes>"
         + p('<text:change text:change-id="ct1"/>' + escape(encode(KISAN, "AnmolLipi")), "PAnmol"))
    # Unicode Gurmukhi with English in the same paragraphs, for conversion into a legacy font.
    fodt("unicode", p("Office ਦਫ਼ਤਰ", "PRaavi")
         + p(span("ਕ", "TBold") + "ਿਤਾਬ ਅਤੇ Book", "PRaavi")
         + p("Only English here.")
         + p(PRITHVI),
         header=p("ਪ੍ਰਿਥਵੀ Gazette", "Header"))


def bench_document(pages=200):
    """About 880,000 characters in 20,000 runs: legacy prose, a bold stretch, English between."""
    sentences = [escape(encode(s, "AnmolLipi")) for s in (PRITHVI, KISAN, SCHOOL, PAPER)]
    paragraphs = []
    for page in range(pages):
        for line in range(25):
            runs = [sentences[(page + line + i) % 4] + " " if i != 2
                    else span(sentences[(page + line + i) % 4] + " ", "TBold") for i in range(4)]
            runs.append(span(f"ref. {page}-{line} ", "TEnglish"))
            paragraphs.append(p("".join(runs), "PAnmol"))
    fodt("bench-200-pages", "".join(paragraphs))


def bad_documents():
    with open(os.path.join(OUT, "not-a-zip.odt"), "w") as f:
        f.write("This is plain text, not a document.\n")
    # A password-protected document: its manifest says how each part is encrypted.
    with zipfile.ZipFile(os.path.join(OUT, "encrypted.odt"), "w") as z:
        z.writestr("mimetype", "application/vnd.oasis.opendocument.text")
        z.writestr("content.xml", os.urandom(256))
        z.writestr("META-INF/manifest.xml",
                   '<?xml version="1.0" encoding="UTF-8"?>\n<manifest:manifest '
                   'xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.3">'
                   '<manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.text"/>'
                   '<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml" manifest:size="1000">'
                   '<manifest:encryption-data manifest:checksum-type="SHA1/1K" manifest:checksum="AAAA">'
                   '<manifest:algorithm manifest:algorithm-name="Blowfish CFB" manifest:initialisation-vector="AAAA"/>'
                   '<manifest:key-derivation manifest:key-derivation-name="PBKDF2" manifest:iteration-count="1024" manifest:salt="AAAA"/>'
                   "</manifest:encryption-data></manifest:file-entry></manifest:manifest>")


def save_as_odt():
    with tempfile.TemporaryDirectory() as profile:
        subprocess.run(["soffice", "--headless", f"-env:UserInstallation=file://{profile}",
                        "--convert-to", "odt", "--outdir", OUT,
                        *sorted(glob.glob(os.path.join(SOURCES, "*.fodt")))],
                       check=True, capture_output=True)


os.makedirs(OUT, exist_ok=True)
SOURCES = os.path.join(OUT, "fodt")
shutil.rmtree(SOURCES, ignore_errors=True)
os.makedirs(SOURCES)
documents()
if BENCH:
    bench_document()
save_as_odt()
bad_documents()

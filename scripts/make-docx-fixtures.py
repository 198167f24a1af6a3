#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the Word documents that the document-conversion tests convert, into OUT_DIR.

Each is written part by part with zipfile, so that every run, style and font is exactly as the
test expects. Legacy-encoded text comes from tolmerin-convert. With --bench, the benchmark's
documents too: 200 and 1,000 pages, and one run of 100 MB each way (legacy and Unicode).
Usage: make-docx-fixtures.py TOLMERIN_CONVERT OUT_DIR [--bench]
"""
import os
import subprocess
import sys
import warnings
import zipfile
from xml.sax.saxutils import escape, quoteattr

from bad_word_files import write_bad_word_files

CONVERT, OUT = sys.argv[1], os.path.abspath(sys.argv[2])
BENCH = "--bench" in sys.argv[3:]

W = "http://schemas.openxmlformats.org/wordprocessingml/2006/main"
R = "http://schemas.openxmlformats.org/officeDocument/2006/relationships"
PKG_R = "http://schemas.openxmlformats.org/package/2006/relationships"
WP = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"
A = "http://schemas.openxmlformats.org/drawingml/2006/main"
PIC = "http://schemas.openxmlformats.org/drawingml/2006/picture"
MC = "http://schemas.openxmlformats.org/markup-compatibility/2006"
W14 = "http://schemas.microsoft.com/office/word/2010/wordml"
WPS = "http://schemas.microsoft.com/office/word/2010/wordprocessingShape"
V = "urn:schemas-microsoft-com:vml"
TYPES = "application/vnd.openxmlformats-officedocument.wordprocessingml."
NAMESPACES = (f'xmlns:w="{W}" xmlns:r="{R}" xmlns:wp="{WP}" xmlns:a="{A}" xmlns:pic="{PIC}" '
              f'xmlns:mc="{MC}" xmlns:w14="{W14}" xmlns:wps="{WPS}" xmlns:v="{V}" '
              'mc:Ignorable="w14"')

# The Unicode sentences, and what the tests expect them to come back as.
PRITHVI = "ਉਸ ਨੇ ਪ੍ਰਿਥਵੀ ਬਾਰੇ ਇੱਕ ਲੰਮਾ ਲੇਖ ਲਿਖਿਆ।"
KISAN = "ਕਿਸਾਨਾਂ ਨੇ ਇਸ ਸਾਲ ਕਣਕ ਦੀ ਚੰਗੀ ਫ਼ਸਲ ਵੱਢੀ।"
SCHOOL = "ਸਕੂਲ ਦੇ ਬੱਚਿਆਂ ਨੇ ਪ੍ਰਿੰਸੀਪਲ ਨੂੰ ਫੁੱਲ ਭੇਟ ਕੀਤੇ।"
PAPER = "ਮੇਰੇ ਪਿਤਾ ਜੀ ਹਰ ਰੋਜ਼ ਅਖ਼ਬਾਰ ਪੜ੍ਹਦੇ ਹਨ।"
# A 1x1 PNG, the image part that must come through unchanged.
PNG = bytes.fromhex("89504e470d0a1a0a0000000d4948445200000001000000010802000000907753de"
                    "0000000c4944415408d763f8cfc0f00f0003fe01fee1c2d9e00000000049454e44ae426082")


def encode(text, encoding):
    return subprocess.run([CONVERT, "--from", "AnmolUni", "--to", encoding], input=text.encode(),
                          check=True, capture_output=True).stdout.decode()


def rpr(font=None, bold=False, size=None, theme=None):
    parts = []
    if font:
        parts.append(f'<w:rFonts w:ascii={quoteattr(font)} w:hAnsi={quoteattr(font)}/>')
    if theme:
        parts.append(f'<w:rFonts w:asciiTheme="{theme}" w:hAnsiTheme="{theme}"/>')
    if bold:
        parts.append("<w:b/>")
    if size:
        parts.append(f'<w:sz w:val="{size}"/>')
    return f"<w:rPr>{''.join(parts)}</w:rPr>" if parts else ""


def run(text, **properties):
    return f'<w:r>{rpr(**properties)}<w:t xml:space="preserve">{escape(text)}</w:t></w:r>'


def paragraph(*runs, style=None):
    ppr = f'<w:pPr><w:pStyle w:val="{style}"/></w:pPr>' if style else ""
    return f"<w:p>{ppr}{''.join(runs)}</w:p>"


def styles(default_font="Times New Roman"):
    return f"""<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<w:styles xmlns:w="{W}">
<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:ascii={quoteattr(default_font)} w:hAnsi={quoteattr(default_font)} w:cs="Lohit Gurmukhi"/><w:sz w:val="24"/><w:szCs w:val="22"/></w:rPr></w:rPrDefault></w:docDefaults>
<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/></w:style>
<w:style w:type="character" w:default="1" w:styleId="DefaultParagraphFont"><w:name w:val="Default Paragraph Font"/></w:style>
<w:style w:type="paragraph" w:styleId="PunjabiBase"><w:name w:val="Punjabi Base"/><w:basedOn w:val="Normal"/><w:rPr><w:rFonts w:ascii="AnmolLipi" w:hAnsi="AnmolLipi"/></w:rPr></w:style>
<w:style w:type="paragraph" w:styleId="PunjabiBody"><w:name w:val="Punjabi Body"/><w:basedOn w:val="PunjabiBase"/><w:rPr><w:b/></w:rPr></w:style>
<w:style w:type="character" w:styleId="AseesChar"><w:name w:val="Asees Char"/><w:rPr><w:rFonts w:ascii="Asees" w:hAnsi="Asees"/></w:rPr></w:style>
</w:styles>
"""


THEME = f"""<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<a:theme xmlns:a="{A}" name="Office"><a:themeElements><a:clrScheme name="Office"><a:dk1><a:sysClr val="windowText" lastClr="000000"/></a:dk1><a:lt1><a:sysClr val="window" lastClr="FFFFFF"/></a:lt1><a:dk2><a:srgbClr val="44546A"/></a:dk2><a:lt2><a:srgbClr val="E7E6E6"/></a:lt2><a:accent1><a:srgbClr val="4472C4"/></a:accent1><a:accent2><a:srgbClr val="ED7D31"/></a:accent2><a:accent3><a:srgbClr val="A5A5A5"/></a:accent3><a:accent4><a:srgbClr val="FFC000"/></a:accent4><a:accent5><a:srgbClr val="5B9BD5"/></a:accent5><a:accent6><a:srgbClr val="70AD47"/></a:accent6><a:hlink><a:srgbClr val="0563C1"/></a:hlink><a:folHlink><a:srgbClr val="954F72"/></a:folHlink></a:clrScheme>
<a:fontScheme name="Office"><a:majorFont><a:latin typeface="Asees"/><a:ea typeface=""/><a:cs typeface=""/></a:majorFont><a:minorFont><a:latin typeface="Calibri"/><a:ea typeface=""/><a:cs typeface=""/></a:minorFont></a:fontScheme>
<a:fmtScheme name="Office"><a:fillStyleLst><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:fillStyleLst><a:lnStyleLst><a:ln><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:ln><a:ln><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:ln><a:ln><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:ln></a:lnStyleLst><a:effectStyleLst><a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst/></a:effectStyle><a:effectStyle><a:effectLst/></a:effectStyle></a:effectStyleLst><a:bgFillStyleLst><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:solidFill><a:schemeClr val="phClr"/></a:solidFill><a:solidFill><a:schemeClr val="phClr"/></a:solidFill></a:bgFillStyleLst></a:fmtScheme></a:themeElements></a:theme>
"""

IMAGE_RUN = f"""<w:r><w:drawing><wp:inline distT="0" distB="0" distL="0" distR="0"><wp:extent cx="95250" cy="95250"/><wp:docPr id="1" name="Picture 1"/><a:graphic><a:graphicData uri="{PIC}"><pic:pic><pic:nvPicPr><pic:cNvPr id="1" name="image1.png"/><pic:cNvPicPr/></pic:nvPicPr><pic:blipFill><a:blip r:embed="rIdImage"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x="0" y="0"/><a:ext cx="95250" cy="95250"/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData></a:graphic></wp:inline></w:drawing></w:r>"""


def part(root, body):
    return f'<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n<w:{root} {NAMESPACES}>{body}</w:{root}>'


def package(path, body, extra_parts=(), header=None, footnote=None, style_xml=None, numbering=None):
    """A package with document body, and a header, a footnote and a numbering part when given."""
    overrides = [("/word/document.xml", TYPES + "document.main+xml"),
                 ("/word/styles.xml", TYPES + "styles+xml"),
                 ("/word/theme/theme1.xml", "application/vnd.openxmlformats-officedocument.theme+xml")]
    relationships = [("rIdStyles", "styles", "styles.xml"), ("rIdTheme", "theme", "theme/theme1.xml"),
                     ("rIdImage", "image", "media/image1.png")]
    section = '<w:sectPr><w:pgSz w:w="11906" w:h="16838"/><w:pgMar w:top="1440" w:right="1440" w:bottom="1440" w:left="1440" w:header="708" w:footer="708" w:gutter="0"/></w:sectPr>'
    parts = {}
    if header is not None:
        overrides.append(("/word/header1.xml", TYPES + "header+xml"))
        relationships.append(("rIdHeader", "header", "header1.xml"))
        parts["word/header1.xml"] = part("hdr", header)
        section = section.replace("<w:pgSz", '<w:headerReference w:type="default" r:id="rIdHeader"/><w:pgSz')
    if footnote is not None:
        overrides.append(("/word/footnotes.xml", TYPES + "footnotes+xml"))
        relationships.append(("rIdFootnotes", "footnotes", "footnotes.xml"))
        parts["word/footnotes.xml"] = part("footnotes",
            '<w:footnote w:type="separator" w:id="-1"><w:p><w:r><w:separator/></w:r></w:p></w:footnote>'
            '<w:footnote w:type="continuationSeparator" w:id="0"><w:p><w:r><w:continuationSeparator/></w:r></w:p></w:footnote>'
            f'<w:footnote w:id="1">{footnote}</w:footnote>')
    if numbering is not None:
        overrides.append(("/word/numbering.xml", TYPES + "numbering+xml"))
        relationships.append(("rIdNumbering", "numbering", "numbering.xml"))
        parts["word/numbering.xml"] = part("numbering", numbering)
    types = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
             '<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">'
             '<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>'
             '<Default Extension="xml" ContentType="application/xml"/>'
             '<Default Extension="png" ContentType="image/png"/>'
             + "".join(f'<Override PartName="{name}" ContentType="{kind}"/>' for name, kind in overrides)
             + "</Types>")
    rels = ('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
            f'<Relationships xmlns="{PKG_R}">'
            + "".join(f'<Relationship Id="{rid}" Type="{R}/{kind}" Target="{target}"/>'
                      for rid, kind, target in relationships)
            + "</Relationships>")
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as z:
        z.writestr("[Content_Types].xml", types)
        z.writestr("_rels/.rels", '<?xml version="1.0" encoding="UTF-8" standalone="yes"?>\n'
                   f'<Relationships xmlns="{PKG_R}"><Relationship Id="rId1" Type="{R}/officeDocument" Target="word/document.xml"/></Relationships>')
        z.writestr("word/document.xml", part("document", f"<w:body>{body}{section}</w:body>"))
        z.writestr("word/_rels/document.xml.rels", rels)
        z.writestr("word/styles.xml", style_xml or styles())
        z.writestr("word/theme/theme1.xml", THEME)
        z.writestr("word/media/image1.png", PNG, compress_type=zipfile.ZIP_STORED)
        for name, data in parts.items():
            z.writestr(name, data)
        for name, data in extra_parts:
            z.writestr(name, data)


def legacy_document():
    """Every way a run gets a legacy font, beside English runs that must stay as they are."""
    anmol, asees = encode(PRITHVI, "AnmolLipi"), encode(KISAN, "Asees")
    # Line ends between paragraphs and a character beyond the BMP, before the runs that convert:
    # where the parser's counts and the part's bytes differ.
    body = "\r\n".join([
        paragraph(run("Application for leave \U0001F4E8", font="Times New Roman", bold=True)),
        # mixed fonts in one paragraph
        paragraph(run("Dear Sir, ", font="Arial"), run(anmol, font="AnmolLipi"),
                  run(" (ref. 12/2024)", font="Calibri")),
        # the font from the paragraph style's basedOn chain; the run is bold through the style
        paragraph(run(encode(SCHOOL, "AnmolLipi")), style="PunjabiBody"),
        # the font from a character style, and from the theme (majorHAnsi is "Asees")
        paragraph(f'<w:r><w:rPr><w:rStyle w:val="AseesChar"/></w:rPr><w:t xml:space="preserve">{escape(asees)}</w:t></w:r>'),
        paragraph(run(encode(PAPER, "Asees"), theme="majorHAnsi")),
        # a word split over two runs of different formatting: the sihari bold, the rest plain
        paragraph(run("i", font="AnmolLipi", bold=True), run("kqwb", font="AnmolLipi", size=28),
                  run(" Book", font="Times New Roman")),
        # a table cell
        "<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr><w:tblGrid><w:gridCol w:w=\"4000\"/><w:gridCol w:w=\"4000\"/></w:tblGrid><w:tr>"
        f"<w:tc><w:tcPr><w:tcW w:w=\"4000\" w:type=\"dxa\"/></w:tcPr>{paragraph(run('Name', font='Arial'))}</w:tc>"
        f"<w:tc><w:tcPr><w:tcW w:w=\"4000\" w:type=\"dxa\"/></w:tcPr>{paragraph(run('ikqwb', font='AnmolLipi'))}</w:tc>"
        "</w:tr></w:tbl>",
        # an image, and a footnote reference
        paragraph(IMAGE_RUN, run("iliKAw", font="AnmolLipi"),
                  '<w:r><w:rPr><w:vertAlign w:val="superscript"/></w:rPr><w:footnoteReference w:id="1"/></w:r>'),
    ])
    package(os.path.join(OUT, "legacy.docx"), body,
            header=paragraph(run("fgqEth", font="Asees"), run(" Gazette", font="Arial")),
            footnote=paragraph(run("fbfynk", font="Asees")))


def unicode_document():
    """Unicode Gurmukhi with English in the same runs, for conversion into a legacy font."""
    body = "".join([
        paragraph(run("Office ਦਫ਼ਤਰ", font="Raavi")),
        paragraph(run("ਕ", font="Raavi", bold=True), run("ਿਤਾਬ ਅਤੇ Book", font="Raavi")),
        paragraph(run("Only English here.", font="Times New Roman")),
        paragraph(run(PRITHVI)),
    ])
    package(os.path.join(OUT, "unicode.docx"), body,
            header=paragraph(run("ਪ੍ਰਿਥਵੀ Gazette")))


def bench_document(pages):
    """About 2,500 code points in 100 runs a page: legacy prose with English between."""
    sentences = [encode(s, "AnmolLipi") for s in (PRITHVI, KISAN, SCHOOL, PAPER)]
    paragraphs = []
    for page in range(pages):
        for line in range(25):
            runs = []
            for i in range(4):
                runs.append(run(sentences[(page + line + i) % 4] + " ", font="AnmolLipi", bold=i == 2))
            runs.append(run(f"ref. {page}-{line} ", font="Times New Roman"))
            paragraphs.append(paragraph(*runs))
    package(os.path.join(OUT, f"bench-{pages}-pages.docx"), "".join(paragraphs))


def long_run_documents(megabytes=100):
    """One paragraph of one run of about 100 MB of text, in AnmolLipi and in Unicode: a file of a
    few hundred kilobytes whose memory must stay that of its run, not a multiple of it."""
    for name, font, sentence in (("long-run-legacy", "AnmolLipi", encode(PRITHVI, "AnmolLipi")),
                                 ("long-run-unicode", "Raavi", PRITHVI)):
        sentence = escape(sentence + " ")
        count = megabytes * 1000000 // len(sentence.encode())
        text = sentence * count
        body = f'<w:p><w:r>{rpr(font=font)}<w:t xml:space="preserve">{text}</w:t></w:r></w:p>'
        package(os.path.join(OUT, name + ".docx"), body)


def mapped_document():
    """A font no table knows, whose layout is AnmolLipi's: for the user's font map."""
    package(os.path.join(OUT, "old-press.docx"),
            paragraph(run(encode(PRITHVI, "AnmolLipi"), font="Punjabi Old Press")))


def text_box(content):
    """A text box as Word writes it: the shape for readers that know it, a VML copy for others."""
    return ('<w:r><mc:AlternateContent><mc:Choice Requires="wps"><w:drawing><wp:anchor><wp:docPr id="2" name="Text Box 2"/>'
            f'<a:graphic><a:graphicData uri="{WPS}"><wps:wsp><wps:txbx><w:txbxContent>{content}</w:txbxContent></wps:txbx>'
            '</wps:wsp></a:graphicData></a:graphic></wp:anchor></w:drawing></mc:Choice>'
            f'<mc:Fallback><w:pict><v:shape><v:textbox><w:txbxContent>{content}</w:txbxContent></v:textbox></v:shape></w:pict>'
            '</mc:Fallback></mc:AlternateContent></w:r>')


def stories_document():
    """Text in every story a reader must take: the body, a text box, a header and a footnote."""
    body = (paragraph(run(encode(PRITHVI, "AnmolLipi"), font="AnmolLipi"))
            + paragraph(run("Box: ", font="Arial"),
                        text_box(paragraph(run(encode(KISAN, "AnmolLipi"), font="AnmolLipi")))))
    package(os.path.join(OUT, "stories.docx"), body,
            header=paragraph(run(encode(SCHOOL, "Asees"), font="Asees")),
            footnote=paragraph(run(encode(PAPER, "AnmolLipi"), font="AnmolLipi")))


def table_style_document():
    """A table whose fonts come from its table style alone: AnmolLipi, Asees in the header row."""
    table_style = ('<w:style w:type="table" w:styleId="LegacyTable"><w:name w:val="Legacy Table"/>'
                   '<w:rPr><w:rFonts w:ascii="AnmolLipi" w:hAnsi="AnmolLipi"/></w:rPr>'
                   '<w:tblStylePr w:type="firstRow"><w:rPr><w:rFonts w:ascii="Asees" w:hAnsi="Asees"/><w:b/></w:rPr></w:tblStylePr>'
                   '</w:style>')
    cells = lambda *texts: "<w:tr>" + "".join(f"<w:tc>{paragraph(run(t))}</w:tc>" for t in texts) + "</w:tr>"
    body = ('<w:tbl><w:tblPr><w:tblStyle w:val="LegacyTable"/><w:tblLook w:val="04A0" w:firstRow="1" w:firstColumn="0"/></w:tblPr>'
            '<w:tblGrid><w:gridCol w:w="4000"/><w:gridCol w:w="4000"/></w:tblGrid>'
            + cells(encode("ਨਾਮ", "Asees"), encode("ਅਹੁਦਾ", "Asees"))
            + cells(encode("ਹਰਪ੍ਰੀਤ", "AnmolLipi"), encode("ਕਲਰਕ", "AnmolLipi"))
            + "</w:tbl>")
    package(os.path.join(OUT, "table-style.docx"), body,
            style_xml=styles().replace("</w:styles>", table_style + "</w:styles>"))


def level(number, text, properties=""):
    return (f'<w:lvl w:ilvl="{number}"><w:start w:val="1"/><w:numFmt w:val="decimal"/>'
            f'<w:lvlText w:val={quoteattr(text)}/><w:lvlJc w:val="left"/>{properties}</w:lvl>')


def numbered_document():
    """List labels with text of their own: in a legacy font, in a bullet font, in none."""
    label = encode("ਧਾਰਾ", "AnmolLipi") + " %1"
    numbering = ('<w:abstractNum w:abstractNumId="0">'
                 + level(0, label, rpr(font="AnmolLipi"))
                 + level(1, "\uf0b7", rpr(font="Symbol"))
                 + level(2, "%1.%2)", '<w:rPr><w:b/></w:rPr>')
                 + "</w:abstractNum>"
                 '<w:abstractNum w:abstractNumId="1">'
                 + level(0, encode("ਨੋਟ", "Asees") + " %1", '<w:rPr><w:rStyle w:val="AseesChar"/></w:rPr>')
                 + "</w:abstractNum>"
                 '<w:num w:numId="1"><w:abstractNumId w:val="0"/></w:num>'
                 '<w:num w:numId="2"><w:abstractNumId w:val="1"/></w:num>')
    item = lambda text, num, ilvl: (
        f'<w:p><w:pPr><w:numPr><w:ilvl w:val="{ilvl}"/><w:numId w:val="{num}"/></w:numPr></w:pPr>'
        + run(encode(text, "AnmolLipi"), font="AnmolLipi") + "</w:p>")
    body = item(PRITHVI, 1, 0) + item(KISAN, 1, 1) + item(SCHOOL, 2, 0)
    package(os.path.join(OUT, "numbered.docx"), body, numbering=numbering)


def bad_documents():
    write_bad_word_files(OUT)
    pipe = os.path.join(OUT, "pipe.docx")  # a named pipe nobody writes: its open would block
    if os.path.exists(pipe):
        os.remove(pipe)
    os.mkfifo(pipe)
    with zipfile.ZipFile(os.path.join(OUT, "duplicate-part.docx"), "w") as z:
        z.writestr("word/document.xml", part("document", "<w:body/>"))
        with warnings.catch_warnings():
            warnings.simplefilter("ignore")  # zipfile warns of the duplicate this is about
            z.writestr("word/document.xml", part("document", "<w:body/>"))
    with zipfile.ZipFile(os.path.join(OUT, "escaping-name.docx"), "w") as z:
        z.writestr("word/document.xml", part("document", "<w:body/>"))
        z.writestr("../evil.xml", "<x/>")


os.makedirs(OUT, exist_ok=True)
legacy_document()
unicode_document()
mapped_document()
stories_document()
table_style_document()
numbered_document()
bad_documents()
if BENCH:
    bench_document(200)
    bench_document(1000)
    long_run_documents()

#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the page images that the OCR tests and the OCR accuracy benchmark read, into OUT_DIR.

Each page is Punjabi office prose, with English names, e-mail addresses and dates, drawn by
Pango's pango-view in a Gurmukhi font of this machine and degraded by ImageMagick's convert as
scans and photos are: blur, heavy and light noise, a turn of 2 or 3 degrees, JPEG at quality 40,
a photo labelled 72 dpi, a scan at 150 dpi, two columns, a table ruled in lines. Beside each
image NAME.png or NAME.jpg lies NAME.txt, the text on it, columns one after the other, a table's
rows a line each with a tab between cells; a page's kind is its name up to the last "-".
Usage: make-ocr-fixtures.py OUT_DIR [--bench]: without --bench one small page of each kind, for
the tests; with it five larger pages of each kind, for the benchmark.
"""
import os
import subprocess
import sys

OUT = os.path.abspath(sys.argv[1])
BENCH = "--bench" in sys.argv[2:]

PROSE = [
    "ਦਫ਼ਤਰ ਦੇ ਸਾਰੇ ਮੁਲਾਜ਼ਮਾਂ ਨੂੰ ਸੂਚਿਤ ਕੀਤਾ ਜਾਂਦਾ ਹੈ ਕਿ ਸੋਮਵਾਰ ਤੋਂ ਕੰਮ ਦਾ ਸਮਾਂ ਸਵੇਰੇ ਨੌਂ ਵਜੇ ਤੋਂ ਸ਼ਾਮ ਪੰਜ ਵਜੇ ਤੱਕ ਹੋਵੇਗਾ।",
    "ਛੁੱਟੀ ਲਈ ਅਰਜ਼ੀ ਘੱਟੋ ਘੱਟ ਤਿੰਨ ਦਿਨ ਪਹਿਲਾਂ ਆਪਣੇ ਅਧਿਕਾਰੀ ਕੋਲ ਜਮ੍ਹਾਂ ਕਰਵਾਈ ਜਾਵੇ।",
    "ਪਿਛਲੇ ਮਹੀਨੇ ਦੀਆਂ ਤਨਖ਼ਾਹਾਂ ਦੇ ਬਿੱਲ ਲੇਖਾ ਸ਼ਾਖਾ ਨੂੰ ਭੇਜ ਦਿੱਤੇ ਗਏ ਹਨ।",
    "ਮੀਟਿੰਗ ਵਿੱਚ ਨਵੀਂ ਇਮਾਰਤ ਦੀ ਉਸਾਰੀ ਅਤੇ ਪਾਣੀ ਦੀ ਸਪਲਾਈ ਬਾਰੇ ਵਿਚਾਰ ਕੀਤਾ ਗਿਆ।",
    "ਜ਼ਿਲ੍ਹਾ ਪ੍ਰਸ਼ਾਸਨ ਵੱਲੋਂ ਪਿੰਡਾਂ ਦੀਆਂ ਸੜਕਾਂ ਦੀ ਮੁਰੰਮਤ ਲਈ ਫੰਡ ਜਾਰੀ ਕੀਤੇ ਗਏ ਹਨ।",
    "ਸਾਰੀਆਂ ਫ਼ਾਈਲਾਂ ਸ਼ੁੱਕਰਵਾਰ ਤੱਕ ਮੁਕੰਮਲ ਕਰਕੇ ਮੁੱਖ ਦਫ਼ਤਰ ਭੇਜੀਆਂ ਜਾਣ।",
    "ਬਿਨੈਕਾਰ ਆਪਣੇ ਨਾਲ ਪਛਾਣ ਪੱਤਰ ਅਤੇ ਰਿਹਾਇਸ਼ ਦਾ ਸਬੂਤ ਜ਼ਰੂਰ ਲੈ ਕੇ ਆਉਣ।",
    "ਇਸ ਸਾਲ ਦੀ ਰਿਪੋਰਟ ਵਿੱਚ ਸਿੱਖਿਆ ਅਤੇ ਸਿਹਤ ਵਿਭਾਗ ਦੇ ਅੰਕੜੇ ਸ਼ਾਮਲ ਕੀਤੇ ਜਾਣਗੇ।",
    "ਕਿਸਾਨਾਂ ਨੂੰ ਬੀਜ ਅਤੇ ਖਾਦ ਸਸਤੇ ਭਾਅ ਉੱਤੇ ਦੇਣ ਦਾ ਫ਼ੈਸਲਾ ਕੀਤਾ ਗਿਆ ਹੈ।",
    "ਦਫ਼ਤਰ ਵਿੱਚ ਬਿਜਲੀ ਦੀ ਬੱਚਤ ਲਈ ਹਰ ਕਮਰੇ ਵਿੱਚ ਨਵੇਂ ਬੱਲਬ ਲਗਾਏ ਜਾਣਗੇ।",
    "ਕਿਸੇ ਵੀ ਸ਼ਿਕਾਇਤ ਲਈ ਲੋਕ ਹਰ ਬੁੱਧਵਾਰ ਨੂੰ ਡਿਪਟੀ ਕਮਿਸ਼ਨਰ ਨੂੰ ਮਿਲ ਸਕਦੇ ਹਨ।",
    "ਨਵੇਂ ਨਿਯਮਾਂ ਦੀ ਕਾਪੀ ਹਰ ਸ਼ਾਖਾ ਦੇ ਨੋਟਿਸ ਬੋਰਡ ਉੱਤੇ ਲਗਾਈ ਜਾਵੇ।",
    "ਪੈਨਸ਼ਨ ਦੇ ਕੇਸਾਂ ਦਾ ਨਿਪਟਾਰਾ ਇੱਕ ਮਹੀਨੇ ਦੇ ਅੰਦਰ ਕੀਤਾ ਜਾਣਾ ਚਾਹੀਦਾ ਹੈ।",
    "ਸਕੂਲਾਂ ਵਿੱਚ ਪੰਜਾਬੀ ਭਾਸ਼ਾ ਦੀ ਪੜ੍ਹਾਈ ਲਾਜ਼ਮੀ ਕਰਨ ਦਾ ਹੁਕਮ ਦਿੱਤਾ ਗਿਆ ਹੈ।",
    "ਪੱਤਰ ਨੰਬਰ 45/2024 ਰਾਹੀਂ ਸਾਰੇ ਵਿਭਾਗਾਂ ਤੋਂ 30 ਦਿਨਾਂ ਵਿੱਚ ਜਵਾਬ ਮੰਗਿਆ ਗਿਆ ਹੈ।",
    "ਖ਼ਜ਼ਾਨਾ ਦਫ਼ਤਰ ਨੇ ਦੱਸਿਆ ਕਿ ਬਕਾਇਆ ਰਕਮ ਅਗਲੇ ਹਫ਼ਤੇ ਖਾਤਿਆਂ ਵਿੱਚ ਪਾ ਦਿੱਤੀ ਜਾਵੇਗੀ।",
]
# Lines of Punjabi with the English that office letters carry: names, addresses, dates.
ENGLISH = [
    "ਸੰਪਰਕ: Harpreet Kaur, harpreet.kaur@example.org, 15/03/2024",
    "ਮਿਤੀ 12-08-2023 ਨੂੰ Gurdeep Singh Sandhu ਨੇ ਅਹੁਦਾ ਸੰਭਾਲਿਆ।",
    "ਫ਼ੋਨ 0172-2740563, ਈਮੇਲ records.office@example.net",
    "Manpreet Gill, Senior Assistant, 21 January 2024",
    "ਰਿਪੋਰਟ Jaspal Dhillon ਨੂੰ 5 March 2024 ਤੱਕ ਭੇਜੋ।",
    "ਹਵਾਲਾ: Office Order No. 118, Amritsar Road, Jalandhar",
]
# A table's header and rows, one cell left empty; a page takes the header and three rows, from
# where the last page stopped.
TABLE_HEADER = ["ਲੜੀ ਨੰ.", "ਨਾਮ", "ਵਿਭਾਗ", "ਰਕਮ"]
TABLE_ROWS = [
    ["1", "ਹਰਪ੍ਰੀਤ ਕੌਰ", "ਲੇਖਾ ਸ਼ਾਖਾ", "12500"],
    ["2", "ਗੁਰਦੀਪ ਸਿੰਘ", "ਸਿੱਖਿਆ ਵਿਭਾਗ", "9800"],
    ["3", "ਮਨਪ੍ਰੀਤ ਗਿੱਲ", "ਸਿਹਤ ਵਿਭਾਗ", ""],
    ["4", "ਜਸਪਾਲ ਢਿੱਲੋਂ", "ਖ਼ਜ਼ਾਨਾ ਦਫ਼ਤਰ", "7400"],
    ["5", "ਬਲਕਾਰ ਸੰਧੂ", "ਮਾਲ ਵਿਭਾਗ", "11000"],
    ["6", "ਅਮਨਦੀਪ ਕੌਰ", "ਪੰਚਾਇਤ ਵਿਭਾਗ", "8650"],
    ["7", "ਸੁਖਵਿੰਦਰ ਸਿੰਘ", "ਲੋਕ ਨਿਰਮਾਣ", "21300"],
    ["8", "ਰਾਜਿੰਦਰ ਕੌਰ ਬਰਾੜ", "ਖੇਤੀਬਾੜੀ ਦਫ਼ਤਰ", "6075"],
]
FONTS = ["Lohit Gurmukhi", "Saab"]
# The Latin letters, which neither font has, in one font named: left to fontconfig, they came in
# whichever font was installed last, and the pages changed with it.
LATIN_FONT = "DejaVu Sans"

# Each kind: the resolution it is drawn at, the resolution the file states (None: none), the
# ImageMagick steps that degrade it and the file's extension.
PHOTO = ["-blur", "0x1.2", "(", "+clone", "-sparse-color", "Barycentric",
         "0,0 gray(92%) %[fx:w-1],%[fx:h-1] gray(52%)", ")", "-compose", "Multiply", "-composite",
         "-quality", "70"]
KINDS = {
    "clean": (300, 300, [], "png"),
    "blur": (300, 300, ["-blur", "0x2.2", "-level", "0%,100%,0.8"], "png"),
    "noise": (300, 300, ["-attenuate", "0.35", "+noise", "Impulse"], "png"),
    # Lighter: about 190 specks a square inch, which Tesseract reads through better unfiltered.
    "specks": (300, 300, ["-attenuate", "0.05", "+noise", "Impulse"], "png"),
    "skew": (300, 300, ["-background", "white", "-rotate", "3"], "png"),
    "skew2": (300, 300, ["-background", "white", "-rotate", "-2"], "png"),
    "jpeg40": (300, 300, ["-blur", "0x0.6", "-quality", "40"], "jpg"),
    "photo72": (300, 72, PHOTO, "jpg"),
    "lowres150": (150, 150, [], "png"),
    "nodpi": (300, None, [], "png"),
    "columns": (300, 300, [], "png"),
    "english": (300, 300, [], "png"),
    "table": (300, 300, [], "png"),
}


def run(*args):
    subprocess.run(args, check=True, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)


def draw(text, font, dpi, width_points, path):
    """The text set in font at 13 points, wrapped at width_points (None: on one line), black on
    white at dpi."""
    wrap = [f"--width={width_points}", "--wrap=word"] if width_points else []
    run("pango-view", "--no-display", f"--font={font},{LATIN_FONT} 13", f"--dpi={dpi}", *wrap, "--margin=10",
        "--background=white", "--foreground=black", "--hinting=none", f"--output={path}",
        f"--text={text}")


def draw_table(rows, font, dpi, path):
    """rows of cells, each cell drawn alone, widened to its column's widest (and a tenth of an inch)
    and its row's highest, framed in black; framed cells side by side make a row, rows one under
    another."""
    base = path[:-len(".png")]
    cells = [[f"{base}-{r}-{c}.png" for c in range(len(row))] for r, row in enumerate(rows)]
    for row, names in zip(rows, cells):
        for text, cell in zip(row, names):
            draw(text or " ", font, dpi, None, cell)
    size = {cell: subprocess.run(["identify", "-format", "%w %h", cell], check=True,
                                 capture_output=True, text=True).stdout.split()
            for names in cells for cell in names}
    widths = [max(int(size[names[c]][0]) for names in cells) for c in range(len(cells[0]))]
    row_images = []
    for r, names in enumerate(cells):
        height = max(int(size[cell][1]) for cell in names)
        framed = []
        for c, cell in enumerate(names):
            run("convert", cell, "-gravity", "west", "-background", "white", "-extent",
                f"{widths[c] + dpi // 10}x{height}", "-bordercolor", "black", "-border", "2", cell)
            framed.append(cell)
        row_images.append(f"{base}-row{r}.png")
        run("convert", *framed, "+append", row_images[-1])
    run("convert", *row_images, "-append", "-bordercolor", "black", "-border", "2", "+repage", path)
    for name in [cell for names in cells for cell in names] + row_images:
        os.remove(name)


def page(name, kind, paragraphs, font):
    """Writes name's image, degraded as kind says, and its text."""
    dpi, stated, steps, extension = KINDS[kind]
    work = os.path.join(OUT, name + "-drawn.png")
    if kind == "table":
        before, rows, after = paragraphs
        parts = [os.path.join(OUT, f"{name}-{part}.png") for part in ("before", "table", "after")]
        draw(before, font, dpi, 420, parts[0])
        draw_table(rows, font, dpi, parts[1])
        draw(after, font, dpi, 420, parts[2])
        run("convert", parts[0], parts[1], parts[2], "-background", "white", "-splice", "0x20",
            "-append", "+repage", work)
        for part in parts:
            os.remove(part)
        paragraphs = [before] + ["\t".join(row) for row in rows] + [after]
    elif kind == "columns":
        half = (len(paragraphs) + 1) // 2
        left, right = work + ".left.png", work + ".right.png"
        draw("\n".join(paragraphs[:half]), font, dpi, 220, left)
        draw("\n".join(paragraphs[half:]), font, dpi, 220, right)
        # The gutter: a third of an inch of white between the columns.
        run("convert", left, "-size", f"{dpi // 3}x1", "xc:white", right, "-background", "white",
            "-gravity", "north", "+append", work)
        os.remove(left)
        os.remove(right)
    else:
        draw("\n".join(paragraphs), font, dpi, 420, work)
    density = ["-units", "PixelsPerInch", "-density", str(stated)] if stated else ["-strip"]
    # A fixed seed: the same noise on every run, so that a test's result is the same.
    run("convert", "-seed", "1", work, "-colorspace", "Gray", "-bordercolor", "white", "-border", f"{dpi // 3}",
        *steps, *density, os.path.join(OUT, f"{name}.{extension}"))
    os.remove(work)
    with open(os.path.join(OUT, name + ".txt"), "w", encoding="utf-8") as f:
        f.write("\n".join(paragraphs) + "\n")


def paragraphs_of(kind, number, lines):
    """lines sentences of prose for page number, starting where the last page stopped, and a line
    of English on every benchmark page; the "english" kind has three. A "table" page has a
    sentence, a table's rows and a sentence."""
    start = number * lines
    if kind == "table":
        rows = [TABLE_ROWS[(number * 3 + i) % len(TABLE_ROWS)] for i in range(3)]
        return PROSE[(3 * number) % len(PROSE)], [TABLE_HEADER] + rows, PROSE[3 * number + 1]
    chosen = [PROSE[(start + i) % len(PROSE)] for i in range(lines)]
    english = [ENGLISH[(number + i) % len(ENGLISH)] for i in range(3 if kind == "english" else 1)]
    if kind == "english" or BENCH:
        chosen[1:1] = english
    return chosen


os.makedirs(OUT, exist_ok=True)
pages, lines = (5, 8) if BENCH else (1, 4)
for kind in KINDS:
    for number in range(pages):
        page(f"{kind}-{number + 1}", kind, paragraphs_of(kind, number, lines),
             FONTS[number % len(FONTS)])

# SPDX-License-Identifier: GPL-3.0-or-later
"""Word files that are not what they claim to be, for the tests of every reader of Word files."""
import os
import zipfile


def write_bad_word_files(folder):
    """not-a-zip.docx, bad-xml.docx and bomb.docx (300 MiB of zeros in a small archive)."""
    with open(os.path.join(folder, "not-a-zip.docx"), "w") as f:
        f.write("this is no zip archive\n")
    with zipfile.ZipFile(os.path.join(folder, "bad-xml.docx"), "w") as z:
        z.writestr("word/document.xml", "<w:document><w:body><w:p>unclosed")
    with zipfile.ZipFile(os.path.join(folder, "bomb.docx"), "w", zipfile.ZIP_DEFLATED) as z:
        with z.open("word/document.xml", "w", force_zip64=True) as stream:
            block = b"\0" * (1 << 20)
            for _ in range(300):
                stream.write(block)

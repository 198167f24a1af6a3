// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the paragraphs of a Word (.docx) document: the body in document order, tables and text
// boxes included (each text box once, after the paragraph it stands in), then the headers, footers,
// footnotes, endnotes and comments, leaving out their empty paragraphs. Runs set in a font that
// names a legacy encoding are read converted from it into Unicode; other runs as they stand.
// Throws DocxError for a file that is no zip, has no word/document.xml, holds XML that does not
// parse, or unpacks to more than a generous limit (a zip bomb).
#pragma once

#include "docx_error.h"

#include <QString>
#include <QStringList>
#include <font_encodings.h>

namespace tolmerin {

// Each paragraph's text: w:t as it stands or converted, w:tab as a tab, w:br and w:cr as a line
// feed; deleted text is left out.
QStringList read_docx_paragraphs(const QString& path, const FontEncodings& fonts = FontEncodings());

} // namespace tolmerin

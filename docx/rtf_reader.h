// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the paragraphs of a Rich Text Format (.rtf) document: the body in order, each text box
// once after the paragraph it stands in, then the headers and footers, the notes and the
// comments, leaving out their empty paragraphs. Text set in a font that names a legacy encoding
// is read converted from it into Unicode; other text as it stands. Throws DocxError for a file
// that cannot be read, is no RTF, or breaks RTF's rules as rtf_stories.h says.
#pragma once

#include "docx_error.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <font_encodings.h>

namespace tolmerin {

// Far above any real document; the conversion's output may be several times as large.
inline constexpr qint64 kMaxRtfBytes = qint64(256) << 20;

// Each paragraph's text: a table row's cells separated by tabs, \tab as a tab, \line, \page
// and \column as a line feed; tracked deleted text is left out.
QStringList read_rtf_paragraphs(const QString& path, const FontEncodings& fonts = FontEncodings());

// The bytes of the RTF file at path, refusing what is no regular file or more than kMaxRtfBytes.
QByteArray read_rtf_file(const QString& path);

} // namespace tolmerin

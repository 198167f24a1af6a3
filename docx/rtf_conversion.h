// SPDX-License-Identifier: GPL-3.0-or-later
// Converts whole Rich Text Format (.rtf) documents by their fonts, the way Word documents are:
// text in a font that names a legacy encoding is converted from it, in every story; into a legacy
// target, the Unicode Gurmukhi of other fonts too, its English staying as it is. Converted text
// is set in the target's face, which the font table gains unless it holds it already. Only the
// runs that convert are rewritten: every other byte of the file stays as it was. Throws
// DocxError; nothing is written then.
#pragma once

#include "document_conversion.h"

#include <QByteArray>
#include <QString>
#include <font_encodings.h>

namespace tolmerin {

// Converts the RTF file's bytes in place; file_name names the file in messages.
ConversionReport convert_rtf(QByteArray& rtf, const QString& file_name,
    const DocumentTarget& target, const FontEncodings& fonts);

// Reads source, converts it and writes the result to output atomically. Refuses an output that
// is the source itself.
ConversionReport convert_rtf_document(const QString& source, const QString& output,
    const DocumentTarget& target, const FontEncodings& fonts);

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
// Converts whole OpenDocument texts by their fonts, as Word documents are: text set in a font that
// names a legacy encoding is converted from it, in the body, tables, frames, notes, comments,
// tracked deletions, headers and footers alike; into a legacy encoding the Unicode Gurmukhi of
// other text too, its English kept. Converted text is set in the target's face by a span of its
// own; parts, images, styles and markup are copied through, and text that is not converted stays
// byte for byte what it was. Throws DocxError; nothing is written then.
#pragma once

#include "document_conversion.h"

#include <QString>
#include <font_encodings.h>

namespace tolmerin {

// Reads source, converts it and writes the result to output atomically. Refuses an output that
// is the source itself.
ConversionReport convert_odt_document(const QString& source, const QString& output,
    const DocumentTarget& target, const FontEncodings& fonts);

} // namespace tolmerin

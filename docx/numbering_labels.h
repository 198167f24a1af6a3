// SPDX-License-Identifier: GPL-3.0-or-later
// The labels of a Word document's numbered and bulleted lists: the literal text of each level's
// w:lvlText, drawn in the level's font, converted by that font as runs are, the level then set in
// the target's face. The numbers themselves (%1 to %9) are Word's to draw and stay as they are.
#pragma once

#include "docx_package.h"
#include "run_writer.h"
#include "style_sheet.h"

#include <font_encodings.h>
#include <string_view>

namespace tolmerin {

// Converts the numbering part named part_name in place. Throws DocxError for XML that does not
// parse.
void convert_numbering_labels(DocxPackage& package, const QString& part_name,
    const StyleSheet& styles, const FontEncodings& fonts, std::string_view target,
    const ConvertedFace& face);

} // namespace tolmerin

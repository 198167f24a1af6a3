// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the paragraphs of an OpenDocument text (.odt): the body's in document order, tables,
// lists and sections included, each note, comment and frame's text after the paragraph it stands
// in; then the headers and footers of the master pages, leaving out their empty paragraphs. Text
// set in a font that names a legacy encoding is read converted from it into Unicode; other text as
// it stands. Throws DocxError for a file that is no zip, has no content.xml, is protected by a
// password, holds XML that does not parse, or unpacks to more than a generous limit.
#pragma once

#include "docx_error.h"

#include <QString>
#include <QStringList>
#include <font_encodings.h>

namespace tolmerin {

// Each paragraph's text: text:tab as a tab, text:line-break as a line feed, text:s as its spaces,
// white space collapsed as word processors read it; tracked deletions are left out.
QStringList read_odt_paragraphs(const QString& path, const FontEncodings& fonts = FontEncodings());

} // namespace tolmerin

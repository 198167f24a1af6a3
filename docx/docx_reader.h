// Reads the paragraphs of a Word (.docx) document's body, in document order, tables included;
// headers, footers and notes are not part of the body. Throws DocxError for a file that is no
// zip, has no word/document.xml, holds XML that does not parse, or unpacks to more than a
// generous limit (a zip bomb).
#pragma once

#include "docx_error.h"

#include <QString>
#include <QStringList>

namespace tolmerin {

inline constexpr qint64 kMaxDocumentXmlBytes = qint64(256) << 20;

// Each paragraph's text: w:t as it stands, w:tab as a tab, w:br and w:cr as a line feed.
QStringList read_docx_paragraphs(const QString& path);

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
// The document formats that are read and converted by their fonts, in one table for every place
// that takes documents: Word (.docx, and .doc through LibreOffice, written back as .docx),
// OpenDocument text and RTF.
// Throws DocxError.
#pragma once

#include "document_conversion.h"

#include <QString>
#include <QStringList>
#include <font_encodings.h>

namespace tolmerin {

struct DocumentFormat
{
    using Reader = QStringList (*)(const QString& path, const FontEncodings& fonts);
    using Converter = ConversionReport (*)(const QString& source, const QString& output,
        const DocumentTarget& target, const FontEncodings& fonts);

    const char* name; // "Word"
    const char* extension; // "docx", without the dot
    const char* output_extension; // of a converted copy
    Reader read; // each paragraph's text, as read_docx_paragraphs gives a Word file's
    Converter convert; // as convert_document converts a Word file
};

// The formats, in the order dialogs list them.
const DocumentFormat* document_formats_begin();
const DocumentFormat* document_formats_end();

// The format of path by its extension, in any letter case; nullptr for none of them.
const DocumentFormat* document_format_of(const QString& path);

// The file name a converted copy of path takes: its own, with the output extension.
QString converted_file_name(const QString& path);

// The format's read of path; a path of no format fails.
QStringList read_document_paragraphs(const QString& path, const FontEncodings& fonts);

// The format's conversion of source; output takes the output extension's format.
ConversionReport convert_any_document(const QString& source, const QString& output,
    const DocumentTarget& target, const FontEncodings& fonts);

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
// The kinds of file that Upload and a drop read (PDF, the document formats, images, text) and
// those Convert Document takes, named for the dialogs' filters and for the message about a file
// of another kind.
#pragma once

#include <QString>

namespace tolmerin {

// "All Supported (*.pdf *.docx *.doc …);;PDF (*.pdf);;…", the first entry chosen.
QString upload_filter();
// The same for the documents that convert by their fonts.
QString document_filter();
// The filter of the file a conversion of source writes: "Word (*.docx)" for a .doc too.
QString converted_document_filter(const QString& source);
// Whether path's extension, in any letter case, is one that is read.
bool is_readable_file(const QString& path);
// One line naming the kinds that are read: "Files that can be read: PDF (.pdf), …".
QString readable_files_line();

} // namespace tolmerin

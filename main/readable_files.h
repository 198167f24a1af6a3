// The kinds of file that Upload and a drop read: the extensions the document reader takes, named
// for the open dialog's filter and for the message about a file of another kind.
#pragma once

#include <QString>

namespace tolmerin {

// "All Supported (*.pdf *.docx *.doc …);;PDF (*.pdf);;…", the first entry chosen.
QString upload_filter();
// Whether path's extension, in any letter case, is one that is read.
bool is_readable_file(const QString& path);
// One line naming the kinds that are read: "Files that can be read: PDF (.pdf), …".
QString readable_files_line();

} // namespace tolmerin

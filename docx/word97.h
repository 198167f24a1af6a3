// SPDX-License-Identifier: GPL-3.0-or-later
// Word 97 files (.doc) through LibreOffice, when it is installed: each is saved as a .docx in a
// folder of its own, which the rest of the program reads and converts as any other. Throws
// DocxError when LibreOffice is missing, fails or takes too long, naming what to do instead.
#pragma once

#include "docx_error.h"

#include <QString>

namespace tolmerin {

// Saves the Word 97 file at path as a .docx in folder, with LibreOffice's profile kept there too,
// and gives the new file's path.
QString word97_as_docx(const QString& path, const QString& folder);

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
// A plain text file read into Unicode: UTF-8 (its byte order mark dropped), UTF-16 by its byte
// order mark, or else the windows-1252 bytes legacy text is saved in. Text that is plainly legacy
// Gurmukhi is converted from the encoding it reads in. Throws ReadError.
#pragma once

#include "read_error.h"

#include <QString>
#include <string_view>

namespace tolmerin {

class PunjabiFontConverter;

// Larger than any letter or book; a file beyond it is no text to read into a pane.
inline constexpr qint64 kMostTextFileBytes = qint64(256) << 20;

struct TextFile
{
    QString text; // Unicode
    std::string_view converted_from; // the legacy encoding detected; empty: read as it stood
};

TextFile read_text_file(const QString& path, const PunjabiFontConverter& converter);

} // namespace tolmerin

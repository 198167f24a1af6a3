// SPDX-License-Identifier: GPL-3.0-or-later
// Input files as the readers take them: only regular files are read (a pipe, a device or a
// socket may block or never end), and a file is named in a message quoted, on one line.
#pragma once

#include <QString>

namespace tolmerin {

// True when path names something that exists but is not a regular file (after symbolic links):
// a directory, a pipe, a device or a socket. A missing file is left to the reader's open.
bool is_special_file(const QString& path);

// How much of a long text a message quotes from each of its ends.
inline constexpr int kQuotedEnd = 60;

// text in double quotes, its control characters, quotes and backslashes escaped ("\n", "\t",
// "\x1b", "\\"; a lone low surrogate U+DC80 + b, standing for the byte b of a name that is not
// UTF-8, as that byte: "\xe9"), so that a message holding it stays on one line; a text of more than
// 2 * kQuotedEnd characters keeps only its first and last kQuotedEnd, "…" between them.
QString quoted(const QString& text);

// The file name of path (without its folder), quoted.
QString quoted_file_name(const QString& path);

} // namespace tolmerin

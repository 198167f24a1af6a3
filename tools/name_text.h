// SPDX-License-Identifier: GPL-3.0-or-later
// Names as the command line gives them (of files, and the values of options) as text and back.
// A Unix name is bytes and need not be UTF-8 ("caf\xe9.txt"); each byte that is not part of UTF-8
// is held in the text as the lone surrogate U+DC80 + its value, which no decoded text holds, so
// that the name comes back byte for byte and a message shows the byte as "\xe9".
#pragma once

#include <QString>
#include <string>

namespace tolmerin {

QString name_text(const std::string& bytes);
std::string name_bytes(const QString& text);

// Whether name is UTF-8 through and through, so that Qt's file functions can open it.
bool is_utf8_name(const std::string& name);

// quoted() of a name's bytes, in UTF-8.
std::string quoted_utf8(const std::string& name);

} // namespace tolmerin

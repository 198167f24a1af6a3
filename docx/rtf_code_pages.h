// SPDX-License-Identifier: GPL-3.0-or-later
// The code pages of the bytes in an RTF file: the one a font's \fcharset or \cpg, or the
// document's \ansicpg, names; the text of bytes in one; and Windows-1252's byte of a character,
// in which legacy text is written back. Windows-1252 and UTF-8 are decoded here, the other code
// pages through Qt; bytes in a code page this build of Qt does not know become U+FFFD.
#pragma once

#include <QByteArray>
#include <string>

namespace tolmerin {

inline constexpr int kWindows1252 = 1252;
inline constexpr int kMacRoman = 10000;
inline constexpr int kUtf8CodePage = 65001;
// A symbol font's bytes, which are glyphs, not characters: those above 0x7F become U+F0hh, as
// Windows reads them; ASCII stays ASCII.
inline constexpr int kSymbolCodePage = 42;

// The code page of a font's \fcharset; document_code_page for the default charset (1) and for
// a charset no code page is known for.
int code_page_of_charset(int charset, int document_code_page);

// Appends the characters of bytes in code_page to text.
void append_decoded(int code_page, const QByteArray& bytes, std::u32string& text);

// The byte that stands for c in Windows-1252, or -1.
int windows_1252_byte(char32_t c);

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
// Text from the bytes of the encodings files come in besides UTF-8: UTF-16 in either byte order,
// and the Windows "ANSI" code page of Western Europe, in which legacy Gurmukhi text is saved on
// Windows (the legacy fonts' codes are its characters, so "Ò" is 0xD2 and "…" is 0x85).
#pragma once

#include <QByteArray>
#include <QString>

namespace tolmerin {

// bytes decoded from windows-1252; the five bytes it leaves undefined become the C1 controls of
// their value, as Windows decodes them.
QString from_windows_1252(const QByteArray& bytes);

// bytes decoded from UTF-16 (no byte order mark among them); an odd last byte is dropped.
QString from_utf16(const QByteArray& bytes, bool little_endian);

} // namespace tolmerin

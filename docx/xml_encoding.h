// SPDX-License-Identifier: GPL-3.0-or-later
// The bytes of an XML part as UTF-8, whatever encoding the part is in: the story reader counts its
// slices in UTF-8 bytes, and a part rewritten in another encoding than its own would no longer be
// XML. Throws DocxError for an encoding that cannot be read.
#pragma once

#include "docx_error.h"

#include <QByteArray>
#include <QString>

namespace tolmerin {

// xml itself when it is UTF-8 already (with or without a byte order mark); otherwise xml decoded
// from UTF-16 (by its byte order mark, or by the "<?" it starts with) or from the single-byte
// encoding its declaration names (ISO-8859-1, US-ASCII, windows-1252), written in UTF-8, its
// declaration then saying so.
QByteArray xml_as_utf8(const QByteArray& xml, const QString& part_name);

// Whether XML 1.0 can hold c at all: a part that holds another character is no XML.
constexpr bool xml_can_hold(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF)
        || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

enum class XmlPlace
{
    Text,
    Attribute, // in double quotes
};

// Appends c as XML holds it at place: "&", "<" and ">" (in an attribute '"' too) as references,
// a character XML cannot hold not at all.
void append_xml_escaped(QString& xml, char32_t c, XmlPlace place = XmlPlace::Text);

} // namespace tolmerin

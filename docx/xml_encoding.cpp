// SPDX-License-Identifier: GPL-3.0-or-later
#include "xml_encoding.h"

#include <byte_encodings.h>
#include <code_points.h>
#include <optional>
#include <utility>

namespace tolmerin {

namespace {

enum class Encoding
{
    Utf8,
    Utf16LittleEndian,
    Utf16BigEndian,
    Latin1,
    Windows1252,
};

bool starts_with(const QByteArray& xml, const char* bytes, int length)
{
    return xml.size() >= length && std::equal(bytes, bytes + length, xml.constData());
}

// Where the value of the declaration's encoding attribute stands: its first byte and the byte
// after it; nothing when no encoding is declared.
std::optional<std::pair<int, int>> declared_encoding_at(const QByteArray& xml)
{
    if (!xml.startsWith("<?xml"))
        return std::nullopt;
    const int end = xml.indexOf("?>");
    const int name = xml.indexOf("encoding");
    const int equals = xml.indexOf('=', name);
    if (end < 0 || name < 0 || name > end || equals < 0 || equals > end)
        return std::nullopt;
    int quote = equals + 1;
    while (quote < end && (xml[quote] == ' ' || xml[quote] == '\t'))
        ++quote;
    const int close = xml.indexOf(xml[quote], quote + 1);
    if (close < 0 || close > end)
        return std::nullopt;
    return std::make_pair(quote + 1, close);
}

Encoding encoding_of(const QByteArray& xml, const QString& part_name)
{
    if (starts_with(xml, "\xFF\xFE", 2) || starts_with(xml, "<\0?\0", 4))
        return Encoding::Utf16LittleEndian;
    if (starts_with(xml, "\xFE\xFF", 2) || starts_with(xml, "\0<\0?", 4))
        return Encoding::Utf16BigEndian;
    const auto at = declared_encoding_at(xml);
    const QByteArray declared
        = at ? xml.mid(at->first, at->second - at->first).toUpper() : QByteArray();
    if (declared.isEmpty() || declared == "UTF-8" || declared == "UTF8")
        return Encoding::Utf8;
    if (declared == "ISO-8859-1" || declared == "LATIN1" || declared == "ISO_8859-1"
        || declared == "US-ASCII" || declared == "ASCII")
        return Encoding::Latin1;
    if (declared == "WINDOWS-1252" || declared == "CP1252")
        return Encoding::Windows1252;
    throw DocxError(QStringLiteral("cannot read %1: its encoding %2 is not supported")
                        .arg(part_name, QString::fromLatin1(declared.left(40))));
}

QString decoded(const QByteArray& xml, Encoding encoding)
{
    if (encoding == Encoding::Latin1)
        return QString::fromLatin1(xml);
    if (encoding == Encoding::Windows1252)
        return from_windows_1252(xml);
    const bool little_endian = encoding == Encoding::Utf16LittleEndian;
    const int bom = starts_with(xml, little_endian ? "\xFF\xFE" : "\xFE\xFF", 2) ? 2 : 0;
    return from_utf16(xml.mid(bom), little_endian);
}

} // namespace

QByteArray xml_as_utf8(const QByteArray& xml, const QString& part_name)
{
    const Encoding encoding = encoding_of(xml, part_name);
    if (encoding == Encoding::Utf8)
        return xml;
    QByteArray utf8 = decoded(xml, encoding).toUtf8();
    if (const auto at = declared_encoding_at(utf8))
        utf8.replace(at->first, at->second - at->first, "UTF-8");
    return utf8;
}

void append_xml_escaped(QString& xml, char32_t c, XmlPlace place)
{
    if (c == U'&')
        xml += QLatin1String("&amp;");
    else if (c == U'<')
        xml += QLatin1String("&lt;");
    else if (c == U'>')
        xml += QLatin1String("&gt;");
    else if (c == U'"' && place == XmlPlace::Attribute)
        xml += QLatin1String("&quot;");
    else if (xml_can_hold(c))
        append_code_point(xml, c);
}

} // namespace tolmerin

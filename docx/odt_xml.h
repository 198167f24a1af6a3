// SPDX-License-Identifier: GPL-3.0-or-later
// Names of OpenDocument's XML as its parts write them: the namespaces by their URIs, whatever
// prefixes a part binds them to, and attributes written "prefix:name" with the standard prefixes.
#pragma once

#include <QString>
#include <QXmlStreamReader>
#include <optional>

namespace tolmerin {

inline constexpr char kOfficeNamespace[] = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
inline constexpr char kStyleNamespace[] = "urn:oasis:names:tc:opendocument:xmlns:style:1.0";
inline constexpr char kTextNamespace[] = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
inline constexpr char kFoNamespace[]
    = "urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0";
inline constexpr char kSvgNamespace[] = "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0";

// The namespace of a standard prefix ("office", "style", "text", "fo", "svg"); empty for others.
QLatin1String odt_namespace_of(QLatin1String prefix);

// True when the reader stands on the element called name in the namespace uri.
inline bool is_odt_element(const QXmlStreamReader& reader, const char* uri, const char* name)
{
    return reader.name() == QLatin1String(name) && reader.namespaceUri() == QLatin1String(uri);
}

// The value of the attribute written qualified ("style:font-name") with a standard prefix,
// matched by its namespace; nothing when the element has none.
std::optional<QString> odt_attribute(const QXmlStreamReader& reader, QLatin1String qualified);

// text with the characters XML gives a meaning escaped, for element content and attribute values.
QString odt_escaped(const QString& text);

} // namespace tolmerin

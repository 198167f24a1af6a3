// SPDX-License-Identifier: GPL-3.0-or-later
// Names of WordprocessingML as the parts of a Word file write them, in either of its namespaces.
#pragma once

#include <QString>
#include <QXmlStreamReader>

namespace tolmerin {

template <class StringView> inline bool is_word_namespace(const StringView& uri)
{
    return uri == QLatin1String("http://schemas.openxmlformats.org/wordprocessingml/2006/main")
        || uri == QLatin1String("http://purl.oclc.org/ooxml/wordprocessingml/main");
}

// True when the reader stands on the WordprocessingML element called name.
inline bool is_word_element(const QXmlStreamReader& reader, const char* name)
{
    return reader.name() == QLatin1String(name) && is_word_namespace(reader.namespaceUri());
}

// The value of the attribute called name, whatever its prefix; empty when there is none.
inline QString word_attribute(const QXmlStreamReader& reader, const char* name)
{
    for (const QXmlStreamAttribute& attribute : reader.attributes()) {
        if (attribute.name() == QLatin1String(name))
            return attribute.value().toString();
    }
    return QString();
}

} // namespace tolmerin

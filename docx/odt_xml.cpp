// SPDX-License-Identifier: GPL-3.0-or-later
#include "odt_xml.h"

namespace tolmerin {

QLatin1String odt_namespace_of(QLatin1String prefix)
{
    // clang-format off
    static constexpr const char* kStandard[][2] = {
        {"office", kOfficeNamespace},
        {"style",  kStyleNamespace},
        {"text",   kTextNamespace},
        {"fo",     kFoNamespace},
        {"svg",    kSvgNamespace},
    };
    // clang-format on
    for (const auto& [name, uri] : kStandard) {
        if (prefix == QLatin1String(name))
            return QLatin1String(uri);
    }
    return QLatin1String();
}

std::optional<QString> odt_attribute(const QXmlStreamReader& reader, QLatin1String qualified)
{
    const int colon = qualified.indexOf(QLatin1Char(':'));
    const QLatin1String uri = odt_namespace_of(qualified.left(colon));
    const QLatin1String name = qualified.mid(colon + 1);
    const QXmlStreamAttributes attributes = reader.attributes();
    if (!attributes.hasAttribute(uri, name))
        return std::nullopt;
    return attributes.value(uri, name).toString();
}

QString odt_escaped(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('&'))
            escaped += QLatin1String("&amp;");
        else if (c == QLatin1Char('<'))
            escaped += QLatin1String("&lt;");
        else if (c == QLatin1Char('>'))
            escaped += QLatin1String("&gt;");
        else if (c == QLatin1Char('"'))
            escaped += QLatin1String("&quot;");
        else
            escaped += c;
    }
    return escaped;
}

} // namespace tolmerin

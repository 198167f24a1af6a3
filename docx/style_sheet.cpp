// SPDX-License-Identifier: GPL-3.0-or-later
#include "style_sheet.h"

#include "docx_error.h"
#include "word_xml.h"

#include <QXmlStreamReader>

namespace tolmerin {

namespace {

constexpr int kMaxStyleChain = 32; // a longer chain is a loop

[[noreturn]] void fail(const char* part, const QXmlStreamReader& reader)
{
    throw DocxError(QStringLiteral("cannot parse %1: %2 (line %3)")
                        .arg(QLatin1String(part), reader.errorString())
                        .arg(reader.lineNumber()));
}

// The theme's typefaces under the names w:asciiTheme and its siblings use.
QHash<QString, QString> read_theme_fonts(const QByteArray& xml)
{
    QHash<QString, QString> fonts;
    QXmlStreamReader reader(xml);
    QString scheme; // "major" or "minor"
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const auto name = reader.name();
            if (name == QLatin1String("majorFont") || name == QLatin1String("minorFont")) {
                scheme = name.left(5).toString();
                continue;
            }
            if (scheme.isEmpty())
                continue;
            const QString typeface
                = reader.attributes().value(QLatin1String("typeface")).toString();
            if (typeface.isEmpty())
                continue;
            if (name == QLatin1String("latin")) {
                fonts.insert(scheme + "Ascii", typeface);
                fonts.insert(scheme + "HAnsi", typeface);
            } else if (name == QLatin1String("ea")) {
                fonts.insert(scheme + "EastAsia", typeface);
            } else if (name == QLatin1String("cs")) {
                fonts.insert(scheme + "Bidi", typeface);
            }
        } else if (reader.isEndElement()
            && (reader.name() == QLatin1String("majorFont")
                || reader.name() == QLatin1String("minorFont"))) {
            scheme.clear();
        }
    }
    if (reader.hasError())
        fail("the theme", reader);
    return fonts;
}

} // namespace

StyleSheet::StyleSheet(const QByteArray& styles_xml, const QByteArray& theme_xml)
{
    if (!theme_xml.isEmpty())
        theme_fonts_ = read_theme_fonts(theme_xml);
    if (styles_xml.isEmpty())
        return;
    QXmlStreamReader reader(styles_xml);
    QString style_id;
    Style style;
    bool in_defaults = false;
    int condition = -1; // of the w:tblStylePr being read; -1: none
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const auto name = reader.name();
            if (name == QLatin1String("rPrDefault")) {
                in_defaults = true;
            } else if (name == QLatin1String("style")) {
                style_id = word_attribute(reader, "styleId");
                style = Style {};
                const QString type = word_attribute(reader, "type");
                if (word_attribute(reader, "default") == QLatin1String("1")
                    || word_attribute(reader, "default") == QLatin1String("true")) {
                    if (type == QLatin1String("paragraph"))
                        default_paragraph_style_ = style_id;
                    else if (type == QLatin1String("character"))
                        default_character_style_ = style_id;
                }
            } else if (name == QLatin1String("basedOn") && !style_id.isEmpty()) {
                style.based_on = word_attribute(reader, "val");
            } else if (name == QLatin1String("tblStylePr") && !style_id.isEmpty()) {
                TableCondition named {};
                if (table_condition_named(word_attribute(reader, "type"), named))
                    condition = int(named);
                else
                    reader.skipCurrentElement();
            } else if (name == QLatin1String("rPr") && (in_defaults || !style_id.isEmpty())) {
                RunProperties& target = in_defaults ? defaults_
                    : condition >= 0                ? style.conditional[std::size_t(condition)]
                                                    : style.properties;
                target.merge(read_run_properties(reader));
            } else if (name == QLatin1String("pPr") || name == QLatin1String("tblPr")
                || name == QLatin1String("trPr") || name == QLatin1String("tcPr")) {
                reader.skipCurrentElement(); // a paragraph mark's or a table's run properties
            }
        } else if (reader.isEndElement()) {
            if (reader.name() == QLatin1String("rPrDefault")) {
                in_defaults = false;
            } else if (reader.name() == QLatin1String("tblStylePr")) {
                condition = -1;
            } else if (reader.name() == QLatin1String("style")) {
                styles_.insert(style_id, style);
                style_id.clear();
            }
        }
    }
    if (reader.hasError())
        fail("the styles", reader);
}

QList<const StyleSheet::Style*> StyleSheet::chain_of(const QString& style_id) const
{
    QList<const Style*> chain; // the base first
    for (QString id = style_id; !id.isEmpty() && chain.size() < kMaxStyleChain;) {
        const auto found = styles_.constFind(id);
        if (found == styles_.constEnd())
            break;
        chain.prepend(&found.value());
        id = found->based_on;
    }
    return chain;
}

RunProperties StyleSheet::properties_of(const QString& style_id) const
{
    RunProperties properties;
    for (const Style* style : chain_of(style_id))
        properties.merge(style->properties);
    return properties;
}

RunProperties StyleSheet::table_properties(const TableCell& cell) const
{
    const QList<const Style*> chain = chain_of(cell.style);
    RunProperties properties = properties_of(cell.style);
    for (int condition = 0; condition < kTableConditions; ++condition) {
        if ((cell.conditions & condition_bit(TableCondition(condition))) == 0)
            continue;
        for (const Style* style : chain)
            properties.merge(style->conditional[std::size_t(condition)]);
    }
    return properties;
}

RunProperties StyleSheet::effective(
    const QString& paragraph_style, const TableCell& cell, const RunProperties& direct) const
{
    const QString paragraph
        = paragraph_style.isEmpty() ? default_paragraph_style_ : paragraph_style;
    const QString character = direct.style.value_or(default_character_style_);
    const QString key = paragraph + QLatin1Char('\n') + character + QLatin1Char('\n') + cell.style
        + QLatin1Char('\n') + QString::number(cell.conditions);
    auto found = resolved_styles_.constFind(key);
    if (found == resolved_styles_.constEnd()) {
        RunProperties styled = defaults_;
        if (!cell.style.isEmpty())
            styled.merge(table_properties(cell));
        styled.merge(properties_of(paragraph));
        styled.merge(properties_of(character));
        found = resolved_styles_.insert(key, styled);
    }
    RunProperties properties = found.value();
    properties.merge(direct);
    return properties;
}

QString StyleSheet::family(const RunProperties& resolved, FontSlot slot) const
{
    const std::size_t index = static_cast<std::size_t>(slot);
    if (resolved.theme[index])
        return theme_fonts_.value(*resolved.theme[index]);
    return resolved.font[index].value_or(QString());
}

} // namespace tolmerin

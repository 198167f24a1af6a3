// SPDX-License-Identifier: GPL-3.0-or-later
#include "run_properties.h"

#include <QXmlStreamReader>

namespace tolmerin {

namespace {

// Blocks whose characters Word takes for complex script.
// clang-format off
constexpr char32_t kComplexScriptBlocks[][2] = {
    {0x0590, 0x08FF}, // Hebrew, Arabic, Syriac, Thaana, NKo, Samaritan, Mandaic, Arabic Extended
    {0x0900, 0x0DFF}, // the Indic scripts, Gurmukhi among them, and Sinhala
    {0x0E00, 0x0FFF}, // Thai, Lao, Tibetan
    {0x1000, 0x109F}, // Myanmar
    {0x1780, 0x17FF}, // Khmer
    {0xA8E0, 0xA8FF}, // Devanagari Extended
    {0xFB1D, 0xFDFF}, // Hebrew and Arabic presentation forms
    {0xFE70, 0xFEFF}, // Arabic presentation forms B
};
constexpr char32_t kEastAsianBlocks[][2] = {
    {0x1100, 0x11FF}, {0x2E80, 0x2FFF}, {0x3000, 0x9FFF}, {0xA000, 0xA4CF},
    {0xAC00, 0xD7AF}, {0xF900, 0xFAFF}, {0xFE30, 0xFE4F}, {0xFF00, 0xFFEF},
    {0x20000, 0x2FFFF},
};
// Characters drawn from w:eastAsia under w:hint="eastAsia", from w:hAnsi otherwise (ECMA-376
// Part 1, 17.3.2.26).
constexpr char32_t kAmbiguousBlocks[][2] = {
    {0x00A1, 0x00A1}, {0x00A4, 0x00A4}, {0x00A7, 0x00A8}, {0x00AA, 0x00AA}, {0x00AD, 0x00AD},
    {0x00AF, 0x00B4}, {0x00B6, 0x00BA}, {0x00BC, 0x00BF}, {0x00D7, 0x00D7}, {0x00F7, 0x00F7},
    {0x02B0, 0x04FF}, {0x1E00, 0x1EFF}, {0x2000, 0x27BF},
};
// clang-format on

template <std::size_t N> bool in_blocks(char32_t c, const char32_t (&blocks)[N][2])
{
    for (const auto& block : blocks) {
        if (c >= block[0] && c <= block[1])
            return true;
    }
    return false;
}

std::optional<QString> attribute(const QXmlStreamReader& reader, const char* name)
{
    for (const QXmlStreamAttribute& attribute : reader.attributes()) {
        if (attribute.name() == QLatin1String(name))
            return attribute.value().toString();
    }
    return std::nullopt;
}

// A toggle such as w:b: on unless w:val says otherwise.
bool toggle_value(const QXmlStreamReader& reader)
{
    const std::optional<QString> value = attribute(reader, "val");
    return !value
        || !(*value == QLatin1String("0") || *value == QLatin1String("false")
            || *value == QLatin1String("off"));
}

template <class T> void take(std::optional<T>& field, const std::optional<T>& later)
{
    if (later)
        field = later;
}

} // namespace

FontSlot font_slot_for(char32_t c, bool complex_run, bool east_asia_hint)
{
    if (complex_run || in_blocks(c, kComplexScriptBlocks))
        return FontSlot::ComplexScript;
    if (c < 0x80)
        return FontSlot::Ascii;
    if (in_blocks(c, kEastAsianBlocks) || (east_asia_hint && in_blocks(c, kAmbiguousBlocks)))
        return FontSlot::EastAsia;
    return FontSlot::HAnsi;
}

void RunProperties::merge(const RunProperties& later)
{
    for (std::size_t slot = 0; slot < kFontSlots; ++slot) {
        // A family given at a later level hides an earlier theme font, and the reverse.
        if (later.font[slot] || later.theme[slot]) {
            font[slot] = later.font[slot];
            theme[slot] = later.theme[slot];
        }
    }
    take(bold, later.bold);
    take(bold_cs, later.bold_cs);
    take(italic, later.italic);
    take(italic_cs, later.italic_cs);
    take(size, later.size);
    take(size_cs, later.size_cs);
    take(complex, later.complex);
    take(east_asia_hint, later.east_asia_hint);
    take(style, later.style);
}

void read_run_property(RunProperties& properties, const QXmlStreamReader& reader)
{
    const auto name = reader.name();
    if (name == QLatin1String("rFonts")) {
        for (std::size_t slot = 0; slot < kFontSlots; ++slot) {
            properties.font[slot] = attribute(reader, kFontAttributes[slot]);
            properties.theme[slot] = attribute(reader, kThemeAttributes[slot]);
        }
        if (const std::optional<QString> hint = attribute(reader, "hint"))
            properties.east_asia_hint = *hint == QLatin1String("eastAsia");
    } else if (name == QLatin1String("b")) {
        properties.bold = toggle_value(reader);
    } else if (name == QLatin1String("bCs")) {
        properties.bold_cs = toggle_value(reader);
    } else if (name == QLatin1String("i")) {
        properties.italic = toggle_value(reader);
    } else if (name == QLatin1String("iCs")) {
        properties.italic_cs = toggle_value(reader);
    } else if (name == QLatin1String("cs") || name == QLatin1String("rtl")) {
        properties.complex = toggle_value(reader) || properties.complex.value_or(false);
    } else if (name == QLatin1String("sz") || name == QLatin1String("szCs")) {
        bool ok = false;
        const int half_points = attribute(reader, "val").value_or(QString()).toInt(&ok);
        if (ok)
            (name == QLatin1String("sz") ? properties.size : properties.size_cs) = half_points;
    } else if (name == QLatin1String("rStyle")) {
        properties.style = attribute(reader, "val");
    }
}

RunProperties read_run_properties(QXmlStreamReader& reader)
{
    RunProperties properties;
    while (reader.readNextStartElement()) {
        read_run_property(properties, reader);
        reader.skipCurrentElement();
    }
    return properties;
}

} // namespace tolmerin

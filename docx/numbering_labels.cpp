// SPDX-License-Identifier: GPL-3.0-or-later
#include "numbering_labels.h"

#include "run_plan.h"
#include "word_xml.h"
#include "xml_encoding.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace tolmerin {

namespace {

// Where one w:lvl stands in the part, and what it says of its label. Offsets count the part's
// UTF-16 units, as the reader does; the part is small, so it is rewritten as a string.
struct Level
{
    QString prefix; // of its elements, "w:" as a rule
    QString label; // w:lvlText's w:val
    int label_begin = -1, label_end = -1; // the w:lvlText element; -1: none
    int properties_content = -1; // after w:rPr's start tag; -1: no w:rPr
    int fonts_begin = -1, fonts_end = -1; // w:rFonts in w:rPr; -1: none
    int style_end = -1; // after w:rStyle in w:rPr, where w:rFonts goes; -1: none
    int end_tag = -1; // where w:lvl's end tag begins
    RunProperties direct;
};

struct Edit
{
    int begin, end;
    QString xml;
};

bool is_placeholder(const std::u32string& text, std::size_t i)
{
    return text[i] == U'%' && i + 1 < text.size() && text[i + 1] >= U'1' && text[i + 1] <= U'9';
}

QString attribute_escaped(const std::u32string& text)
{
    QString xml;
    for (const char32_t c : text)
        append_xml_escaped(xml, c, XmlPlace::Attribute);
    return xml;
}

std::vector<Level> levels_of(const QString& xml, const QString& part_name)
{
    std::vector<Level> levels;
    QXmlStreamReader reader(xml);
    int token_begin = 0;
    int depth_in_level = 0; // 0: outside a w:lvl
    bool in_properties = false;
    while (!reader.atEnd()) {
        token_begin = int(reader.characterOffset());
        reader.readNext();
        if (reader.isStartElement() && is_word_element(reader, "lvl") && depth_in_level == 0) {
            const QString prefix = reader.prefix().toString();
            levels.push_back({});
            levels.back().prefix = prefix.isEmpty() ? QString() : prefix + ':';
            depth_in_level = 1;
            continue;
        }
        if (depth_in_level == 0)
            continue;
        Level& level = levels.back();
        if (reader.isStartElement()) {
            ++depth_in_level;
            if (depth_in_level == 2 && is_word_element(reader, "lvlText")) {
                level.label = word_attribute(reader, "val");
                level.label_begin = token_begin;
            } else if (depth_in_level == 2 && is_word_element(reader, "rPr")) {
                in_properties = true;
                level.properties_content = int(reader.characterOffset());
            } else if (depth_in_level == 3 && in_properties) {
                read_run_property(level.direct, reader);
                if (is_word_element(reader, "rFonts"))
                    level.fonts_begin = token_begin;
            }
        } else if (reader.isEndElement()) {
            --depth_in_level;
            const int token_end = int(reader.characterOffset());
            if (depth_in_level == 1 && is_word_element(reader, "lvlText"))
                level.label_end = token_end;
            else if (depth_in_level == 1 && is_word_element(reader, "rPr"))
                in_properties = false;
            else if (depth_in_level == 2 && in_properties && is_word_element(reader, "rFonts"))
                level.fonts_end = token_end;
            else if (depth_in_level == 2 && in_properties && is_word_element(reader, "rStyle"))
                level.style_end = token_end;
            else if (depth_in_level == 0)
                level.end_tag = token_begin;
        }
    }
    if (reader.hasError())
        throw DocxError(QStringLiteral("cannot parse %1: %2 (line %3)")
                            .arg(part_name, reader.errorString())
                            .arg(reader.lineNumber()));
    return levels;
}

// The label converted by the fonts it is drawn in; empty when nothing of it converts.
std::optional<std::u32string> converted_label(
    const Level& level, const StyleSheet& styles, RunPlanner& planner)
{
    const std::u32string label = level.label.toStdU32String();
    const RunProperties resolved = styles.effective(QString(), TableCell {}, level.direct);
    const bool gurmukhi = holds_gurmukhi(level.label);
    ConversionCounts ignored; // a label is no run: the report counts runs
    PlanInput input;
    for (std::size_t i = 0; i < label.size(); ++i) {
        if (is_placeholder(label, i)) {
            input.add_raw(0, int(i), false);
            ++i;
            continue;
        }
        const FontSlot slot = font_slot_for(
            label[i], resolved.complex.value_or(false), resolved.east_asia_hint.value_or(false));
        const QString family = styles.family(resolved, slot);
        input.add_character(
            0, label[i], planner.source_for(family, gurmukhi, ignored), family, false);
    }
    const ParagraphPlan plan = planner.plan(input, 1, ignored);
    if (!plan.rewritten[0])
        return std::nullopt;
    std::u32string converted;
    for (const PlannedPiece& piece : plan.pieces) {
        if (piece.raw_item() >= 0)
            converted += label.substr(std::size_t(piece.raw_item()), 2);
        else
            converted += piece.c();
    }
    return converted;
}

void add_edits(const Level& level, const std::u32string& label, const QString& family,
    std::vector<Edit>& edits)
{
    const QString& p = level.prefix;
    edits.push_back({level.label_begin, level.label_end,
        '<' + p + "lvlText " + p + "val=\"" + attribute_escaped(label) + "\"/>"});
    QString fonts = '<' + p + "rFonts";
    for (const char* attribute : kFontAttributes)
        fonts += ' ' + p + QLatin1String(attribute) + "=\""
            + attribute_escaped(family.toStdU32String()) + '"';
    fonts += "/>";
    if (level.fonts_begin >= 0)
        edits.push_back({level.fonts_begin, level.fonts_end, fonts});
    else if (level.properties_content >= 0) {
        const int at = level.style_end >= 0 ? level.style_end : level.properties_content;
        edits.push_back({at, at, fonts});
    } else
        edits.push_back(
            {level.end_tag, level.end_tag, '<' + p + "rPr>" + fonts + "</" + p + "rPr>"});
}

} // namespace

void convert_numbering_labels(DocxPackage& package, const QString& part_name,
    const StyleSheet& styles, const FontEncodings& fonts, std::string_view target,
    const ConvertedFace& face)
{
    const PackagePart* part = package.find(part_name);
    if (part == nullptr)
        return;
    QString xml = QString::fromUtf8(xml_as_utf8(part->data, part_name));
    RunPlanner planner(fonts, target);
    std::vector<Edit> edits;
    for (const Level& level : levels_of(xml, part_name)) {
        if (level.label_begin < 0 || level.label_end < 0 || level.end_tag < 0)
            continue;
        if (const auto label = converted_label(level, styles, planner))
            add_edits(level, *label, face.family, edits);
    }
    if (edits.empty())
        return;
    // From the last, so that the offsets of those before stay true.
    std::sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) {
        return a.begin > b.begin || (a.begin == b.begin && a.end > b.end);
    });
    for (const Edit& edit : edits)
        xml.replace(edit.begin, edit.end - edit.begin, edit.xml);
    package.replace(part_name, xml.toUtf8());
}

} // namespace tolmerin

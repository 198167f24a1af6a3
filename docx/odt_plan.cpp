// SPDX-License-Identifier: GPL-3.0-or-later
#include "odt_plan.h"

#include "run_properties.h"

#include <QChar>
#include <algorithm>
#include <array>
#include <optional>

namespace tolmerin {

namespace {

bool is_weak(char32_t c)
{
    const QChar::Script script = QChar::script(uint(c));
    return script == QChar::Script_Common || script == QChar::Script_Inherited
        || script == QChar::Script_Unknown;
}

OdtSlot strong_slot_of(char32_t c)
{
    switch (font_slot_for(c, false)) {
    case FontSlot::ComplexScript:
        return OdtSlot::Complex;
    case FontSlot::EastAsia:
        return OdtSlot::Asian;
    default:
        return OdtSlot::Western;
    }
}

} // namespace

std::vector<OdtSlot> odt_slots_of(std::u32string_view text)
{
    std::vector<OdtSlot> drawn_by(text.size(), OdtSlot::Western);
    std::optional<OdtSlot> before;
    std::size_t leading_weak = 0; // the weak characters at the start, waiting for a strong one
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (is_weak(text[i])) {
            if (before)
                drawn_by[i] = *before;
            else
                ++leading_weak;
            continue;
        }
        drawn_by[i] = strong_slot_of(text[i]);
        if (!before)
            std::fill_n(drawn_by.begin(), leading_weak, drawn_by[i]);
        before = drawn_by[i];
    }
    return drawn_by;
}

OdtParagraphPlanner::OdtParagraphPlanner(
    const OdtStyleSheet& styles, const FontEncodings& fonts, std::string_view target)
    : styles_(styles)
    , planner_(fonts, target)
{ }

OdtParagraphPlan OdtParagraphPlanner::plan(const OdtParagraph& paragraph, ConversionCounts& counts)
{
    std::u32string text;
    std::vector<std::size_t> ends; // in text, of each text item in order
    for (const OdtRun& run : paragraph.runs) {
        for (const OdtItem& item : run.items) {
            if (!item.is_text())
                continue;
            text += item.text.toStdU32String();
            ends.push_back(text.size());
        }
    }
    const std::vector<OdtSlot> drawn_by = odt_slots_of(text);

    OdtParagraphPlan result;
    result.properties.reserve(std::size_t(paragraph.runs.size()));
    result.converted_from.assign(std::size_t(paragraph.runs.size()), OdtSlot::Western);
    PlanInput input;
    input.reserve(int(text.size()));
    std::size_t next = 0; // in text
    auto end = ends.begin();
    for (int run_index = 0; run_index < paragraph.runs.size(); ++run_index) {
        const OdtRun& run = paragraph.runs[run_index];
        const OdtTextProperties& properties
            = result.properties.emplace_back(styles_.effective(paragraph.style, run.span_styles));
        bool gurmukhi = false;
        for (const OdtItem& item : run.items)
            gurmukhi = gurmukhi || holds_gurmukhi(item.text);
        std::array<std::optional<std::string_view>, kOdtSlots> sources;
        bool converts = false;
        for (int item_index = 0; item_index < run.items.size(); ++item_index) {
            const OdtItem& item = run.items[item_index];
            if (!item.is_text()) {
                input.add_raw(run_index, item_index, false);
                continue;
            }
            for (const std::size_t item_end = *end++; next < item_end; ++next) {
                const auto slot = std::size_t(drawn_by[next]);
                const QString family = properties.family[slot].value_or(QString());
                if (!sources[slot])
                    sources[slot] = planner_.source_for(family, gurmukhi, counts);
                const std::string_view source = run.field ? std::string_view() : *sources[slot];
                if (!source.empty() && !converts) {
                    result.converted_from[std::size_t(run_index)] = drawn_by[next];
                    converts = true;
                }
                input.add_character(run_index, text[next], source, family, false);
            }
        }
    }
    result.plan = planner_.plan(input, int(paragraph.runs.size()), counts);
    return result;
}

} // namespace tolmerin

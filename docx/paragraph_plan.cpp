// SPDX-License-Identifier: GPL-3.0-or-later
#include "paragraph_plan.h"

#include <array>

namespace tolmerin {

ParagraphPlanner::ParagraphPlanner(
    const StyleSheet& styles, const FontEncodings& fonts, std::string_view target)
    : styles_(styles)
    , planner_(fonts, target)
{ }

PlanInput ParagraphPlanner::input_of(const StoryParagraph& paragraph, ConversionCounts& counts)
{
    PlanInput input;
    for (int run_index = 0; run_index < paragraph.runs.size(); ++run_index) {
        const StoryRun& run = paragraph.runs[run_index];
        const RunProperties resolved
            = styles_.effective(paragraph.style, paragraph.cell, run.direct);
        const bool complex = resolved.complex.value_or(false);
        const bool east_asia_hint = resolved.east_asia_hint.value_or(false);
        bool gurmukhi = false;
        for (const RunItem& item : run.items)
            gurmukhi = gurmukhi || holds_gurmukhi(item.text);
        std::array<QString, kFontSlots> families;
        std::array<std::string_view, kFontSlots> sources;
        std::array<bool, kFontSlots> looked_up {};
        for (int item_index = 0; item_index < run.items.size(); ++item_index) {
            const RunItem& item = run.items[item_index];
            if (!item.is_text()) {
                input.add_raw(run_index, item_index, run.deleted);
                continue;
            }
            const QString& text = item.text;
            input.add_text(text);
            for (int i = 0; i < text.size(); ++i) {
                char32_t c = text[i].unicode();
                if (text[i].isHighSurrogate() && i + 1 < text.size()
                    && text[i + 1].isLowSurrogate()) {
                    c = QChar::surrogateToUcs4(text[i], text[i + 1]);
                    ++i;
                }
                const auto slot
                    = static_cast<std::size_t>(font_slot_for(c, complex, east_asia_hint));
                if (!looked_up[slot]) {
                    families[slot] = styles_.family(resolved, FontSlot(slot));
                    sources[slot] = planner_.source_for(families[slot], gurmukhi, counts);
                    looked_up[slot] = true;
                }
                const std::string_view source = run.opaque ? std::string_view() : sources[slot];
                input.take_character(run_index, c, source, families[slot], run.deleted);
            }
        }
    }
    return input;
}

std::vector<RunFate> ParagraphPlanner::plan(
    const StoryParagraph& paragraph, ConversionCounts& counts, const PieceSink& sink)
{
    return planner_.plan(input_of(paragraph, counts), int(paragraph.runs.size()), counts, sink);
}

} // namespace tolmerin

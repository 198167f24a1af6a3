// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf_plan.h"

#include <gurmukhi_block.h>

namespace tolmerin {

namespace {

bool is_gurmukhi(char32_t c)
{
    return in_gurmukhi_block(c) || c == 0x0964 || c == 0x0965;
}

} // namespace

RtfPlanner::RtfPlanner(
    const RtfFontTable& table, const FontEncodings& fonts, std::string_view target)
    : table_(table)
    , planner_(fonts, target)
{ }

ParagraphPlan RtfPlanner::plan(const RtfParagraph& paragraph, ConversionCounts& counts)
{
    std::vector<bool> holds_gurmukhi(paragraph.runs.size(), false);
    for (const RtfChar& c : paragraph.chars)
        holds_gurmukhi[std::size_t(c.run)] = holds_gurmukhi[std::size_t(c.run)] || is_gurmukhi(c.c);
    PlanInput input;
    input.reserve(int(paragraph.chars.size()));
    int looked_up = -1; // the run whose fonts are below
    QString latin_family, complex_family;
    std::string_view latin_source, complex_source;
    for (std::size_t i = 0; i < paragraph.chars.size(); ++i) {
        const RtfChar& c = paragraph.chars[i];
        const RtfRun& run = paragraph.runs[std::size_t(c.run)];
        if (c.brk != RtfBreak::None) {
            input.add_raw(c.run, int(i), run.deleted);
            continue;
        }
        if (looked_up != c.run) {
            const bool gurmukhi = holds_gurmukhi[std::size_t(c.run)];
            latin_family = table_.family(run.font);
            latin_source = planner_.source_for(latin_family, gurmukhi, counts);
            complex_family = run.cs_font >= 0 && table_.find(run.cs_font) != nullptr
                ? table_.family(run.cs_font)
                : latin_family;
            complex_source = gurmukhi ? planner_.source_for(complex_family, gurmukhi, counts)
                                      : std::string_view();
            looked_up = c.run;
        }
        const bool complex = is_gurmukhi(c.c);
        input.add_character(c.run, c.c, complex ? complex_source : latin_source,
            complex ? complex_family : latin_family, run.deleted);
    }
    return planner_.plan(input, int(paragraph.runs.size()), counts);
}

} // namespace tolmerin

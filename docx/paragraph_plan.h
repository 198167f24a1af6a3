// SPDX-License-Identifier: GPL-3.0-or-later
// The plan of a Word paragraph's runs: each character's font found through the document's styles
// and the slot Word draws it from, then planned as runs of any document are.
#pragma once

#include "run_plan.h"
#include "story.h"
#include "style_sheet.h"

#include <font_encodings.h>
#include <string_view>
#include <vector>

namespace tolmerin {

class ParagraphPlanner
{
public:
    ParagraphPlanner(const StyleSheet& styles, const FontEncodings& fonts, std::string_view target);

    // The plan of the paragraph, given to sink as it is made; the runs' fates at its end.
    std::vector<RunFate> plan(
        const StoryParagraph& paragraph, ConversionCounts& counts, const PieceSink& sink);

private:
    PlanInput input_of(const StoryParagraph& paragraph, ConversionCounts& counts);

    const StyleSheet& styles_;
    RunPlanner planner_;
};

} // namespace tolmerin

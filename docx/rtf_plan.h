// SPDX-License-Identifier: GPL-3.0-or-later
// The plan of an RTF paragraph's runs: each character's font told by its run, Gurmukhi taking
// the complex-script font (\af) where one is set, then planned as runs of any document are.
#pragma once

#include "rtf_font_table.h"
#include "rtf_stories.h"
#include "run_plan.h"

#include <font_encodings.h>
#include <string_view>

namespace tolmerin {

class RtfPlanner
{
public:
    RtfPlanner(const RtfFontTable& table, const FontEncodings& fonts, std::string_view target);

    // The pieces' raw items are indexes into the paragraph's chars.
    ParagraphPlan plan(const RtfParagraph& paragraph, ConversionCounts& counts);

private:
    const RtfFontTable& table_;
    RunPlanner planner_;
};

} // namespace tolmerin

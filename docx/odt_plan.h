// SPDX-License-Identifier: GPL-3.0-or-later
// The plan of an OpenDocument paragraph's runs: each character's font found through the styles and
// the slot LibreOffice draws it from, then planned as runs of any document are.
#pragma once

#include "odt_part.h"
#include "odt_styles.h"
#include "run_plan.h"

#include <font_encodings.h>
#include <string>
#include <string_view>
#include <vector>

namespace tolmerin {

// The slot each character of a paragraph's text is drawn from, as LibreOffice assigns them: by
// script, Latin (the legacy fonts' Latin-1 among it) from the Western font, complex scripts such
// as Gurmukhi from the complex one, Chinese, Japanese and Korean from the Asian one. Characters of
// no script of their own (spaces, digits, punctuation, combining marks) take the slot of the
// character before them; at the paragraph's start, of the first one after them; Western when the
// paragraph has no other. Unlike Word's rule by character, this keeps the punctuation typed among
// Unicode Gurmukhi out of a legacy Western font, which LibreOffice never draws it in.
std::vector<OdtSlot> odt_slots_of(std::u32string_view text);

struct OdtParagraphPlan
{
    ParagraphPlan plan;
    std::vector<OdtTextProperties> properties; // by run, the styles applied
    std::vector<OdtSlot> converted_from; // by run, the slot its converted text was drawn from
};

class OdtParagraphPlanner
{
public:
    OdtParagraphPlanner(
        const OdtStyleSheet& styles, const FontEncodings& fonts, std::string_view target);

    OdtParagraphPlan plan(const OdtParagraph& paragraph, ConversionCounts& counts);

private:
    const OdtStyleSheet& styles_;
    RunPlanner planner_;
};

} // namespace tolmerin

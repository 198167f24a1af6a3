// SPDX-License-Identifier: GPL-3.0-or-later
// Writes a run of an OpenDocument paragraph back after its text was converted: its pieces in
// order, each converted stretch inside a span of the style that sets it in the target's face, the
// text that stays as plain text, and its spaces, tabs and line breaks as they were. A space that a
// reader would collapse (at the start, after another space) is written as text:s.
#pragma once

#include "odt_part.h"
#include "run_plan.h"

#include <QString>
#include <optional>
#include <vector>

namespace tolmerin {

// The text that replaces run in xml, given the paragraph's pieces, the run's from begin to end.
// style_name: the style of the span made around converted text; empty: the text is written
// without one, its span's own style replaced. text_prefix: the text namespace's prefix.
QString rewritten_odt_run(const QString& xml, const OdtRun& run,
    const std::vector<PlannedPiece>& pieces, std::size_t begin, std::size_t end,
    const QString& text_prefix, const QString& style_name);

// Where the value of the text:style-name of the start tag at tag stands; nothing when the tag
// has none.
std::optional<PartRange> style_name_value(
    const QString& xml, const PartRange& tag, const QString& text_prefix);

} // namespace tolmerin

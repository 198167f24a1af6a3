// Writes a run back after its text was converted: as one or more runs in its place, the converted
// parts set in the target's face on all four font attributes, with the bold, italic and size that
// the converted text's kind of character takes (w:bCs, w:iCs and w:szCs for Gurmukhi in Unicode,
// w:b, w:i and w:sz for a legacy font's characters), and the parts that stay in the run's own
// properties. Everything else the run holds is copied as it was.
#pragma once

#include "paragraph_plan.h"
#include "story.h"

#include <QByteArray>
#include <QString>

namespace tolmerin {

struct ConvertedFace
{
    QString family;
    bool unicode; // the converted text is Unicode Gurmukhi
};

// The XML (UTF-8) that replaces run, given its pieces in order and its effective properties.
QByteArray rewritten_run(const Story& story, const StoryRun& run, const PlannedPiece* begin,
    const PlannedPiece* end, const RunProperties& effective, const ConvertedFace& face);

} // namespace tolmerin

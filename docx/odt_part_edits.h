// SPDX-License-Identifier: GPL-3.0-or-later
// Changes to the text of a part: stretches replaced, text inserted, all else kept as it was.
#pragma once

#include "odt_part.h"

#include <QString>
#include <vector>

namespace tolmerin {

// Replaces range with text; an empty range inserts it.
struct PartEdit
{
    PartRange range;
    QString text;
};

// xml with edits, which do not overlap, made; edits at one place are made in their order.
QString edited(const QString& xml, std::vector<PartEdit> edits);

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
#include "odt_part_edits.h"

#include <algorithm>

namespace tolmerin {

QString edited(const QString& xml, std::vector<PartEdit> edits)
{
    std::stable_sort(edits.begin(), edits.end(),
        [](const PartEdit& a, const PartEdit& b) { return a.range.begin < b.range.begin; });
    QString result;
    result.reserve(xml.size() + xml.size() / 4);
    int copied = 0;
    for (const PartEdit& edit : edits) {
        result.append(xml.constData() + copied, edit.range.begin - copied);
        result += edit.text;
        copied = edit.range.end;
    }
    result.append(xml.constData() + copied, xml.size() - copied);
    return result;
}

} // namespace tolmerin

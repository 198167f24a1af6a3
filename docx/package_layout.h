// SPDX-License-Identifier: GPL-3.0-or-later
// Where a Word package keeps its stories, its styles and its theme, told by the content types.
#pragma once

#include "docx_package.h"

#include <QStringList>

namespace tolmerin {

struct PackageLayout
{
    QStringList stories; // the main document first, then headers, footers, notes and comments
    QString styles; // empty: none
    QString numbering; // empty: none
    QString theme; // empty: none
};

// Without content types, the parts where Word puts them. Throws DocxError for a package without a
// main document or with content types that do not parse.
PackageLayout package_layout(const DocxPackage& package);

} // namespace tolmerin

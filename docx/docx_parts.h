// SPDX-License-Identifier: GPL-3.0-or-later
// The XML parts of the Word writer's default template, and the document part built on it.
#pragma once

#include "docx_writer.h"

namespace tolmerin::docx {

struct Part
{
    const char* name;
    QByteArray xml;
};

// Every part of the package, [Content_Types].xml first.
QList<Part> package_parts(const QList<DocxRun>& runs);

} // namespace tolmerin::docx

// SPDX-License-Identifier: GPL-3.0-or-later
// An OpenDocument text as a zip package: read with the guards of any package, its XML parts
// taken as text, and written back so that readers know it for what it is: the "mimetype" entry
// first and stored, as the format requires. Throws DocxError.
#pragma once

#include "docx_package.h"

#include <QString>

namespace tolmerin {

inline constexpr char kOdtContent[] = "content.xml";
inline constexpr char kOdtStyles[] = "styles.xml";

// The package at path. Refuses one without content.xml and one protected by a password, whose
// parts are encrypted.
DocxPackage read_odt_package(
    const QString& path, DocxPackage::Contents contents = DocxPackage::Contents::AllParts);

// The text of the XML part called name; empty when the package has none.
QString odt_part_text(const DocxPackage& package, const QString& name);

// The archive of parts with "mimetype" first and stored, added when missing.
QByteArray odt_archive(QList<PackagePart> parts);

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
#include "docx_writer.h"

#include "docx_package.h"
#include "docx_parts.h"

namespace tolmerin {

QByteArray build_docx(const QList<DocxRun>& runs)
{
    QList<PackagePart> parts;
    for (const docx::Part& part : docx::package_parts(runs))
        parts.append(PackagePart {QString::fromLatin1(part.name), part.xml});
    return zip_archive(parts);
}

QByteArray build_docx(const QString& text, const RunStyle& style)
{
    return build_docx({DocxRun {text, style}});
}

void save_docx(const QString& path, const QString& text, const RunStyle& style)
{
    save_docx(path, {DocxRun {text, style}});
}

void save_docx(const QString& path, const QList<DocxRun>& runs)
{
    save_atomically(path, build_docx(runs));
}

} // namespace tolmerin

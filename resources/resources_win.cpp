// SPDX-License-Identifier: GPL-3.0-or-later
// Windows has no system place for Poppler's tools or Tesseract's data: the program ships them.
#include "platform_resources.h"
#include "resources.h"

#include <QDir>

namespace tolmerin {

QString platform_poppler_path()
{
    if (runs_installed())
        return QDir(resource_directory()).filePath("poppler/bin");
    return QStringLiteral("C:\\poppler\\Library\\bin");
}

QString tessdata_folder()
{
    // Read here rather than by Tesseract, whose getenv gives it in the ANSI code page.
    const QString prefix = qEnvironmentVariable("TESSDATA_PREFIX");
    if (!prefix.isEmpty())
        return prefix;
    return QDir(resource_directory()).filePath(QStringLiteral("tessdata"));
}

} // namespace tolmerin

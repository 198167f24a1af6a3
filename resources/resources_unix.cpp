// SPDX-License-Identifier: GPL-3.0-or-later
// Poppler's tools and Tesseract's data are the system's, on its paths.
#include "platform_resources.h"
#include "resources.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace tolmerin {

QString platform_poppler_path()
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        return QStringLiteral("/usr/bin");
    return QFileInfo(pdftoppm).absolutePath();
}

QString tessdata_folder()
{
    return QString();
}

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
// A PDF opened by its name: Poppler reads the file itself, so a file shortened by another program
// while it is read gives Poppler a read error rather than the process a SIGBUS.
#include "poppler_document.h"

#include <QFile>

namespace tolmerin {

PopplerDocument::PopplerDocument(const QString& path)
    : pdf_(poppler::document::load_from_file(QFile::encodeName(path).toStdString()))
{ }

} // namespace tolmerin

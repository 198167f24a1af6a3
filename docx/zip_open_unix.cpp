// SPDX-License-Identifier: GPL-3.0-or-later
// A Word file opened by its name: libzip reads the file itself, so a file shortened by another
// program while it is read gives libzip a read error rather than the process a SIGBUS.
#include "zip_error.h"
#include "zip_open.h"

#include <QFile>

namespace tolmerin {

OpenedZip open_zip(const QString& path)
{
    int error_code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error_code);
    if (archive == nullptr) {
        OwnedZipError owned;
        zip_error_set(&owned.error, error_code, 0);
        fail_to_open_zip(path, &owned.error);
    }
    return OpenedZip {nullptr, std::unique_ptr<zip_t, ZipCloser>(archive)};
}

} // namespace tolmerin

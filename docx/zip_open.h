// SPDX-License-Identifier: GPL-3.0-or-later
// A Word file opened read-only by libzip. On Windows from the file's bytes mapped through Qt, since
// libzip's own open takes its name in UTF-8 there; elsewhere by its name, the bytes of a Gurmukhi
// name as they are, so that a file shortened meanwhile by another program is a read error
// (zip_open_win.cpp and zip_open_unix.cpp).
#pragma once

#include <QString>
#include <memory>
#include <zip.h>

namespace tolmerin {

struct ZipCloser
{
    void operator()(zip_t* archive) const { zip_discard(archive); }
};

struct OpenedZip
{
    // The bytes the archive reads for as long as it lives, where it reads them from memory.
    std::shared_ptr<const void> bytes;
    std::unique_ptr<zip_t, ZipCloser> archive;
};

// The archive at path; throws DocxError when it cannot be opened.
OpenedZip open_zip(const QString& path);

} // namespace tolmerin

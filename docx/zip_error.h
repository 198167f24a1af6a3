// SPDX-License-Identifier: GPL-3.0-or-later
// libzip's errors: one that this code owns, and the DocxError that reports one.
#pragma once

#include "docx_error.h"

#include <QString>
#include <zip.h>

namespace tolmerin {

// Frees what zip_error_strerror may have allocated for an error this code owns.
struct OwnedZipError
{
    zip_error_t error;
    OwnedZipError() { zip_error_init(&error); }
    ~OwnedZipError() { zip_error_fini(&error); }
    OwnedZipError(const OwnedZipError&) = delete;
    OwnedZipError& operator=(const OwnedZipError&) = delete;
};

// Throws what failed, with libzip's reason.
[[noreturn]] void fail_with_zip_error(const QString& what, zip_error_t* error);

// Throws why libzip cannot open the archive at path; a file that is no zip archive is said to be
// no Word document.
[[noreturn]] void fail_to_open_zip(const QString& path, zip_error_t* error);

} // namespace tolmerin

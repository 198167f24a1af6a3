// SPDX-License-Identifier: GPL-3.0-or-later
#include "zip_error.h"

#include <input_file.h>

namespace tolmerin {

void fail_with_zip_error(const QString& what, zip_error_t* error)
{
    throw DocxError(what + ": " + QString::fromUtf8(zip_error_strerror(error)));
}

void fail_to_open_zip(const QString& path, zip_error_t* error)
{
    const int error_code = zip_error_code_zip(error);
    if (error_code == ZIP_ER_NOZIP || error_code == ZIP_ER_INCONS)
        throw DocxError(
            "not a Word document (the file is no zip archive): " + quoted_file_name(path));
    fail_with_zip_error("cannot open " + quoted_file_name(path), error);
}

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
// A Word file opened from its bytes mapped through Qt, which opens any wide file name.
#include "zip_error.h"
#include "zip_open.h"

#include <input_file.h>
#include <mapped_file.h>

namespace tolmerin {

OpenedZip open_zip(const QString& path)
{
    const auto file = std::make_shared<const MappedFile>(path);
    if (file->data() == nullptr)
        throw DocxError("cannot open " + quoted_file_name(path) + ": " + file->error());
    OwnedZipError owned;
    zip_source_t* source
        = zip_source_buffer_create(file->data(), zip_uint64_t(file->size()), 0, &owned.error);
    zip_t* archive = source ? zip_open_from_source(source, ZIP_RDONLY, &owned.error) : nullptr;
    if (archive == nullptr) {
        zip_source_free(source);
        fail_to_open_zip(path, &owned.error);
    }
    // The archive frees its source.
    return OpenedZip {file, std::unique_ptr<zip_t, ZipCloser>(archive)};
}

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
// A PDF opened from its bytes mapped through Qt, which opens any wide file name.
#include "poppler_document.h"

#include <limits>
#include <mapped_file.h>

namespace tolmerin {

PopplerDocument::PopplerDocument(const QString& path)
{
    const auto file = std::make_shared<const MappedFile>(path);
    // Poppler counts the bytes in an int.
    if (file->data() != nullptr && file->size() <= std::numeric_limits<int>::max())
        pdf_.reset(poppler::document::load_from_raw_data(file->data(), int(file->size())));
    bytes_ = file;
}

} // namespace tolmerin

#include "poppler_document.h"

#include <limits>

namespace tolmerin {

PopplerDocument::PopplerDocument(const QString& path)
    : file_(path)
{
    // Poppler counts the bytes in an int.
    if (file_.data() != nullptr && file_.size() <= std::numeric_limits<int>::max())
        pdf_.reset(poppler::document::load_from_raw_data(file_.data(), int(file_.size())));
}

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
#include "nfc.h"

#include "canonical_composer.h"
#include "utf16_sink.h"

namespace tolmerin {

QString nfc_of(const QString& text)
{
    const auto* const units = reinterpret_cast<const char16_t*>(text.utf16());
    const int length = text.size();
    if (canonical::CanonicalData::instance().normalized_prefix(units, length) == length)
        return text;
    Utf16Sink out(length + length / 4);
    canonical::normalize(units, length, out);
    return std::move(out).finished();
}

} // namespace tolmerin

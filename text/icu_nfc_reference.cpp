// SPDX-License-Identifier: GPL-3.0-or-later
#include "icu_nfc_reference.h"

#include <unicode/unorm2.h>

namespace tolmerin {

QString icu_nfc_reference(const QString& text)
{
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* const nfc = unorm2_getNFCInstance(&status);
    // No code point decomposes to more than four, nor composes to more units than it had.
    QString out(4 * text.size() + 16, Qt::Uninitialized);
    const int32_t length = U_SUCCESS(status)
        ? unorm2_normalize(nfc, reinterpret_cast<const UChar*>(text.utf16()), text.size(),
            reinterpret_cast<UChar*>(out.data()), out.size(), &status)
        : 0;
    if (U_FAILURE(status))
        qFatal("ICU cannot normalize: %s", u_errorName(status));
    out.truncate(length);
    return out;
}

} // namespace tolmerin

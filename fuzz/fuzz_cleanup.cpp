// SPDX-License-Identifier: GPL-3.0-or-later
// The clean-up and the script decisions on any text: nfc_of, which must equal ICU's own NFC of the
// bytes taken as UTF-16 (lone surrogates and all), sanitize_unicode, whose result is its own clean
// form, is_gurmukhi_unicode, detect_legacy_font, and the Gurmukhi stretches of mixed text for the
// target the first byte picks, which must cover the text whole, in order.
#include "fuzz_input.h"

#include <cstdlib>
#include <cstring>
#include <icu_nfc_reference.h>
#include <iterator>
#include <mixed_text.h>
#include <nfc.h>
#include <registry.h>
#include <sanitize.h>
#include <script_detection.h>

using namespace tolmerin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1)
        return 0;
    const std::string_view target
        = fontConvertorConfigs[data[0] % std::size(fontConvertorConfigs)].name;
    const QString text = fuzz::text_of(data + 1, size - 1);

    QString units((size - 1) / 2, Qt::Uninitialized);
    std::memcpy(units.data(), data + 1, std::size_t(units.size()) * 2);
    if (nfc_of(units) != icu_nfc_reference(units) || nfc_of(text) != icu_nfc_reference(text))
        std::abort();

    const QString clean = sanitize_unicode(text);
    if (sanitize_unicode(clean) != clean)
        std::abort();
    is_gurmukhi_unicode(text);
    detect_legacy_font(clean);

    const std::u32string code_points = clean.toStdU32String();
    std::size_t next = 0;
    for (const TextStretch& stretch : gurmukhi_stretches(code_points, target)) {
        if (stretch.begin != next || stretch.end <= stretch.begin)
            std::abort();
        next = stretch.end;
    }
    if (next != code_points.size())
        std::abort();
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
#include "script_detection.h"

#include "gurmukhi_block.h"
#include "gurmukhi_plausibility.h"

#include <algorithm>
#include <punjabi_font_converter.h>
#include <registry.h>

namespace tolmerin {

bool is_gurmukhi_unicode(const QString& text)
{
    long long length = 0;
    long long gurmukhi = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        ++length;
        if (in_gurmukhi_block(unit.unicode()))
            ++gurmukhi;
    }
    return 10 * gurmukhi > 3 * length;
}

LegacyReadings legacy_readings(const QString& text)
{
    const std::u32string legacy = text.toStdU32String();
    const PunjabiFontConverter converter;
    const auto reading = [&](std::string_view encoding) {
        return plausibility(converter.convert_font(legacy, encoding, kUnicodeEncoding));
    };
    const Plausibility as_asees = reading("Asees");
    const Plausibility as_anmol = reading("AnmolLipi");
    if (as_asees.reads_better_than(as_anmol))
        return {"Asees", as_asees, "AnmolLipi", as_anmol};
    return {"AnmolLipi", as_anmol, "Asees", as_asees};
}

std::string_view detect_legacy_font(const QString& text)
{
    return legacy_readings(text).better;
}

namespace {

int latin_letters(const QString& text)
{
    return int(std::count_if(
        text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80 && c.isLetter(); }));
}

} // namespace

std::string_view plainly_legacy_encoding(const QString& text)
{
    if (std::any_of(
            text.begin(), text.end(), [](QChar c) { return in_gurmukhi_block(c.unicode()); }))
        return {};
    if (latin_letters(text) < kPlainlyLegacyLetters)
        return {};
    const LegacyReadings readings = legacy_readings(text);
    if (readings.better_reading.impossibilities > kPlainlyLegacyImpossibilities)
        return {};
    return readings.better;
}

bool is_plainly_not_legacy(const QString& text)
{
    return latin_letters(text) >= kPlainlyLegacyLetters
        && legacy_readings(text).better_reading.impossibilities > kPlainlyLegacyImpossibilities;
}

} // namespace tolmerin

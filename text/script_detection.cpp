#include "script_detection.h"

#include "gurmukhi_block.h"
#include "gurmukhi_plausibility.h"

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

namespace {

struct LegacyReading
{
    std::string_view encoding;
    Plausibility plausibility;
};

LegacyReading better_legacy_reading(const QString& text)
{
    const std::u32string legacy = text.toStdU32String();
    const PunjabiFontConverter converter;
    const auto reading = [&](std::string_view encoding) {
        return LegacyReading {
            encoding, plausibility(converter.convert_font(legacy, encoding, kUnicodeEncoding))};
    };
    const LegacyReading asees = reading("Asees");
    const LegacyReading anmol = reading("AnmolLipi");
    return asees.plausibility.reads_better_than(anmol.plausibility) ? asees : anmol;
}

} // namespace

std::string_view detect_legacy_font(const QString& text)
{
    return better_legacy_reading(text).encoding;
}

std::string_view plainly_legacy_encoding(const QString& text)
{
    int letters = 0;
    for (const QChar c : text) {
        if (in_gurmukhi_block(c.unicode()))
            return {};
        if (c.unicode() < 0x80 && c.isLetter())
            ++letters;
    }
    if (letters < kPlainlyLegacyLetters)
        return {};
    const LegacyReading reading = better_legacy_reading(text);
    if (reading.plausibility.impossibilities > kPlainlyLegacyImpossibilities)
        return {};
    return reading.encoding;
}

} // namespace tolmerin

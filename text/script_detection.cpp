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

std::string_view detect_legacy_font(const QString& text)
{
    const std::u32string legacy = text.toStdU32String();
    const PunjabiFontConverter converter;
    const auto reading = [&](std::string_view encoding) {
        return plausibility(converter.convert_font(legacy, encoding, kUnicodeEncoding));
    };
    return reading("Asees").reads_better_than(reading("AnmolLipi")) ? "Asees" : "AnmolLipi";
}

} // namespace tolmerin

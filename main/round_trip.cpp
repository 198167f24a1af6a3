// SPDX-License-Identifier: GPL-3.0-or-later
#include "round_trip.h"

#include "converted_text.h"
#include "script_targets.h"

#include <gurmukhi_block.h>
#include <punjabi_font_converter.h>
#include <sanitize.h>
#include <target_labels.h>

namespace tolmerin {

namespace {

// Text converted into target, back in Unicode Gurmukhi. It is read back from the target itself:
// an unregistered target stays Unicode both ways, where reading it "as Asees" would move every
// vowel sign I of a correct text.
QString read_back(const PunjabiFontConverter& converter, const QString& text, const QString& target)
{
    const std::u32string code_points = text.toStdU32String();
    if (const std::optional<Script> script = script_of_encoding(target))
        return QString::fromStdU32String(to_gurmukhi(code_points, *script));
    return QString::fromStdU32String(
        converter.convert_font(code_points, target.toStdString(), CONV_SOURCE_UNICODE));
}

QString gurmukhi_block_only(const QString& text, bool with_digits)
{
    QString kept;
    for (const QChar c : text) {
        const bool digit = c >= QChar(0x0A66) && c <= QChar(0x0A6F);
        if (in_gurmukhi_block(c.unicode()) && (with_digits || !digit))
            kept += c;
    }
    return kept;
}

} // namespace

bool round_trip_matches(
    const PunjabiFontConverter& converter, const QString& cleaned_source, const QString& target)
{
    QString back;
    const ConvertedText converted = convert_for_target(converter, cleaned_source, target);
    // A character the target has no code for came back only because it never left.
    if (unencodable_of(converted, target).count > 0)
        return false;
    // What was kept as typed was never converted, so it is not converted back either.
    for (const ConvertedStretch& stretch : converted)
        back += stretch.in_face ? read_back(converter, stretch.text, target) : stretch.text;
    // ISO 15919 writes Gurmukhi and Latin digits alike and reads both back as Gurmukhi ones: a
    // transliteration's round trip checks the letters, not which digits were typed.
    const bool with_digits = !script_of_encoding(target);
    return gurmukhi_block_only(cleaned_source, with_digits)
        == gurmukhi_block_only(sanitize_unicode_lines(back), with_digits);
}

} // namespace tolmerin

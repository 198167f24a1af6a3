#include "round_trip.h"

#include "converted_text.h"

#include <gurmukhi_block.h>
#include <punjabi_font_converter.h>
#include <sanitize.h>
#include <target_labels.h>

namespace tolmerin {

namespace {

QString gurmukhi_block_only(const QString& text)
{
    QString kept;
    for (const QChar c : text) {
        if (in_gurmukhi_block(c.unicode()))
            kept += c;
    }
    return kept;
}

} // namespace

bool round_trip_matches(
    const PunjabiFontConverter& converter, const QString& cleaned_source, const QString& target)
{
    // Read back from the target itself: an unregistered target stays Unicode both ways, where
    // reading it "as Asees" would move every vowel sign I of a correct text.
    const std::string back_from = target.toStdString();
    QString back;
    const ConvertedText converted = convert_for_target(converter, cleaned_source, target);
    // A character the target has no code for came back only because it never left.
    if (unencodable_of(converted, target).count > 0)
        return false;
    // What was kept as typed was never converted, so it is not converted back either.
    for (const ConvertedStretch& stretch : converted) {
        back += stretch.in_face ? QString::fromStdU32String(converter.convert_font(
                    stretch.text.toStdU32String(), back_from, CONV_SOURCE_UNICODE))
                                : stretch.text;
    }
    return gurmukhi_block_only(cleaned_source) == gurmukhi_block_only(sanitize_unicode_lines(back));
}

} // namespace tolmerin

#include "round_trip.h"

#include <gurmukhi_block.h>
#include <punjabi_font_converter.h>
#include <registry.h>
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

QString back_conversion_encoding(const QString& target)
{
    if (find_font_config(target.toStdString()) != nullptr)
        return target;
    return QStringLiteral("Asees");
}

bool round_trip_matches(
    const PunjabiFontConverter& converter, const QString& cleaned_source, const QString& target)
{
    const std::u32string there = converter.convert_font(
        cleaned_source.toStdU32String(), CONV_SOURCE_UNICODE, target.toStdString());
    const std::u32string back = converter.convert_font(
        there, back_conversion_encoding(target).toStdString(), CONV_SOURCE_UNICODE);
    return gurmukhi_block_only(cleaned_source)
        == gurmukhi_block_only(sanitize_unicode(QString::fromStdU32String(back)));
}

} // namespace tolmerin

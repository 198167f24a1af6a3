// SPDX-License-Identifier: GPL-3.0-or-later
// The live conversion of the source pane into the target pane.
#include "app.h"
#include "converted_pane.h"
#include "platform_fonts.h"
#include "script_targets.h"
#include "target_fonts.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QTextEdit>
#include <sanitize.h>

namespace tolmerin {

namespace {

// What the status line says of label's font; a target without a conversion table says that
// instead, since its text is not converted at all.
QString font_status_of(const QString& label, const FontResolution& font)
{
    if (lacks_conversion_table(label))
        return QCoreApplication::translate(
            "FontStatus", "\u26A0 %1 has no conversion table: the text is shown as it is")
            .arg(label);
    if (font.found)
        return QCoreApplication::translate("FontStatus", "\u2713 Using: %1").arg(font.family);
    if (encoding_for_label(label) == QLatin1String(NO_CONVERSION))
        return missing_gurmukhi_font_message();
    return QCoreApplication::translate("FontStatus", "\u26A0 Font '%1' not found. Install it.")
        .arg(font.family);
}

// "⚠ 3 characters have no Satluj code: ੁ ੱ ਉ": they stand in the converted text as they were typed,
// and the legacy font would draw something else in their place.
QString lacking_status_of(const QString& label, const Unencodable& lacking)
{
    QStringList characters;
    // A sign is shown on a dotted circle, not on the character before it in the message.
    for (const char32_t c : lacking.characters)
        characters << QString::fromStdU32String(
            QChar::isMark(c) ? std::u32string {U'\u25CC', c} : std::u32string(1, c));
    // Two texts, not a plural form: without a translator Qt would write "character(s)".
    const QString text = lacking.count == 1
        ? QCoreApplication::translate("FontStatus", "\u26A0 %1 character has no %2 code: %3")
        : QCoreApplication::translate("FontStatus", "\u26A0 %1 characters have no %2 code: %3");
    return text.arg(lacking.count).arg(label, characters.join(' '));
}

} // namespace

void App::update_conversion()
{
    const QString text = sanitize_unicode_lines(txtL->toPlainText());
    const QString label = current_target_label();
    const QString shown = shown_label(label);
    const QString encoding = encoding_for_label(shown);
    const ConvertedText output = convert_for_target(conv, text, encoding);
    const FontResolution font = show_target_font(shown);
    const Unencodable lacking = unencodable_of(output, encoding);
    txtR->set_text_direction(label_direction(shown));
    txtR->show_converted(output, face(), lacking.characters);
    report_font(label, font, true, lacking);
    emit conversion_updated();
}

FontResolution App::show_target_font(const QString& label)
{
    const FontResolution font = resolve_target_font(label);
    // The same font and style sheet set again would make Qt lay the whole pane out once more.
    if (label != applied_label || font != applied_font) {
        set_target_font(txtR, font.family);
        applied_label = label;
        applied_font = font;
    }
    return font;
}

void App::report_font(
    const QString& label, const FontResolution& font, bool show, const Unencodable& lacking)
{
    const QString font_status
        = lacking.count > 0 ? lacking_status_of(label, lacking) : font_status_of(label, font);
    // Shown when it changes only, so that it never hides what the user has just done.
    const QString reported = label + '\n' + font_status;
    if (reported == _reported_font)
        return;
    _reported_font = reported;
    if (show)
        set_status(font_status);
}

} // namespace tolmerin

// The live conversion of the source pane into the target pane.
#include "app.h"
#include "converted_pane.h"
#include "target_fonts.h"

#include <QComboBox>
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
        return QStringLiteral("\u26A0 %1 has no conversion table: the text is shown as it is")
            .arg(label);
    if (font.found)
        return QStringLiteral("\u2713 Using: ") + font.family;
    return QStringLiteral("\u26A0 Font '") + font.family + "' not found. Install it.";
}

} // namespace

void App::update_conversion()
{
    const QString text = sanitize_unicode_lines(txtL->toPlainText());
    const QString label = ddFont->currentText();
    const QString shown = shown_label(label);
    const ConvertedText output = convert_for_target(conv, text, encoding_for_label(shown));
    const FontResolution font = show_target_font(shown);
    txtR->show_converted(output, face());
    report_font(label, font);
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

void App::report_font(const QString& label, const FontResolution& font, bool show)
{
    const QString font_status = font_status_of(label, font);
    // Shown when it changes only, so that it never hides what the user has just done.
    const QString reported = label + '\n' + font_status;
    if (reported == _reported_font)
        return;
    _reported_font = reported;
    if (show)
        set_status(font_status);
}

} // namespace tolmerin

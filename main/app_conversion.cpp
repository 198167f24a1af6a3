// The live conversion of the source pane into the target pane.
#include "app.h"
#include "converted_pane.h"
#include "target_fonts.h"

#include <QComboBox>
#include <QLabel>
#include <QTextEdit>
#include <sanitize.h>

namespace tolmerin {

void App::update_conversion()
{
    const QString text = sanitize_unicode(txtL->toPlainText());
    const QString label = ddFont->currentText();
    const ConvertedText output = convert_for_target(conv, text, encoding_for_label(label));
    const FontResolution font = show_target_font(label);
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
    const QString font_status = font.found
        ? QStringLiteral("\u2713 Using: ") + font.family
        : QStringLiteral("\u26A0 Font '") + font.family + "' not found. Install it.";
    // Shown when it changes only, so that it never hides what the user has just done.
    const QString reported = label + '\n' + font_status;
    if (reported == _reported_font)
        return;
    _reported_font = reported;
    if (show)
        set_status(font_status);
}

} // namespace tolmerin

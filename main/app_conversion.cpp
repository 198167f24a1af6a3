// The live conversion of the source pane into the target pane.
#include "app.h"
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
    const QString encoding = encoding_for_label(label);
    QString output = text;
    if (encoding != QLatin1String(NO_CONVERSION)) {
        output = QString::fromStdU32String(
            conv.convert_font(text.toStdU32String(), CONV_SOURCE_UNICODE, encoding.toStdString()));
    }
    const FontResolution font = apply_target_font(txtR, label);
    txtR->setPlainText(output);
    set_status(font.found
            ? QStringLiteral("\u2713 Using: ") + font.family
            : QStringLiteral("\u26A0 Font '") + font.family + "' not found. Install it.");
    emit conversion_updated();
}

} // namespace tolmerin

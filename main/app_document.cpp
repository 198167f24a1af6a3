// Convert Word Document: a whole .docx converted by its fonts into the dropdown's encoding and
// saved beside it, with a report of what was converted.
#include "app.h"
#include "target_fonts.h"
#include "wait_cursor.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <document_conversion.h>
#include <registry.h>

namespace tolmerin {

namespace {

constexpr char kWordFilter[] = "Word Documents (*.docx)";

// "letter.docx" converted into AnmolLipi is proposed as "letter-AnmolLipi.docx" beside it.
QString proposed_output(const QString& source, const QString& encoding)
{
    const QFileInfo file(source);
    return file.dir().filePath(file.completeBaseName() + '-' + encoding + ".docx");
}

} // namespace

void App::convert_word_document()
{
    const QString label = ddFont->currentText();
    QString encoding = encoding_for_label(label);
    if (encoding == QLatin1String(NO_CONVERSION))
        encoding = QString::fromLatin1(CONV_SOURCE_UNICODE.data(), int(CONV_SOURCE_UNICODE.size()));
    const QString title = QStringLiteral("Convert Word Document");
    if (find_font_config(encoding.toStdString()) == nullptr) {
        dialogs->warning(this, title,
            QStringLiteral("\"%1\" has no conversion table, so a document cannot be converted "
                           "into it. Choose another target font.")
                .arg(label));
        return;
    }
    const QString source = dialogs->open_file_name(
        this, QStringLiteral("Select Word Document"), QString(), QString::fromLatin1(kWordFilter));
    if (source.isEmpty())
        return;
    QString output = dialogs->save_file_name(this, QStringLiteral("Save Converted Document"),
        proposed_output(source, encoding), QString::fromLatin1(kWordFilter));
    if (output.isEmpty())
        return;
    if (QFileInfo(output).suffix().isEmpty())
        output += QStringLiteral(".docx");
    try {
        const WaitCursor wait;
        FontEncodings fonts;
        fonts.add_user_map();
        const ConversionReport report = convert_document(
            source, output, DocumentTarget {encoding.toStdString(), face()}, fonts);
        set_status(QStringLiteral("\U0001F4BE Saved: ") + QFileInfo(output).fileName());
        dialogs->information(this, title,
            QStringLiteral("%1 converted into %2 as %3:\n\n")
                    .arg(QFileInfo(source).fileName(), encoding, QFileInfo(output).fileName())
                + report.lines().join('\n'));
    } catch (const std::exception& error) {
        dialogs->critical(this, QStringLiteral("Conversion Error"),
            QStringLiteral("Failed to convert document:\n") + QString::fromUtf8(error.what()));
    }
}

} // namespace tolmerin

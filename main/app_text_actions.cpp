// SPDX-License-Identifier: GPL-3.0-or-later
// The actions on the text of the panes: the round-trip check, Clear, the two copies and Export.
#include "app.h"
#include "converted_pane.h"
#include "round_trip.h"
#include "script_targets.h"
#include "target_fonts.h"

#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <docx_writer.h>
#include <sanitize.h>

namespace tolmerin {

namespace {

// A copy of nothing leaves the clipboard with what the user put there before.
QString nothing_to_copy()
{
    return QCoreApplication::translate(
        "tolmerin::App", "\u26A0\uFE0F Nothing to copy: the pane is empty");
}

} // namespace

QString App::face() const
{
    return _first_family(family_for_label(shown_label(current_target_label())));
}

void App::verify_roundtrip()
{
    const QString source = sanitize_unicode_lines(txtL->toPlainText());
    const QString label = current_target_label();
    const QString encoding = encoding_for_label(label);
    if (source.trimmed().isEmpty()) {
        set_status(tr("\u26A0\uFE0F Nothing to verify: the source pane is empty"));
        return;
    }
    if (encoding == QLatin1String(NO_CONVERSION))
        return;
    const std::optional<Script> script = script_of_encoding(encoding);
    if (script && !script_row(*script).reversible) {
        set_status(tr("\u2139\uFE0F No round trip to check: there is no way back to Gurmukhi "
                      "from \u201C%1\u201D")
                       .arg(label));
        return;
    }
    // Its text was never converted: a match would claim a conversion that did not happen.
    if (lacks_conversion_table(label)) {
        set_status(tr("\u26A0\uFE0F %1 has no conversion table: the round trip cannot be checked")
                       .arg(label));
        return;
    }
    set_status(round_trip_matches(conv, source, encoding)
            ? tr("\u2705 Round-trip match!")
            : tr("\u26A0\uFE0F Round-trip mismatch!"));
}

void App::show_diff()
{
    verify_roundtrip();
}

void App::clear_all()
{
    // One step of the source pane's undo history, where QTextEdit::clear would erase the history.
    QTextCursor everything(txtL->document());
    everything.select(QTextCursor::Document);
    everything.removeSelectedText();
    txtR->clear();
    set_status(tr("🗑\uFE0F Cleared"));
}

void App::copy_source()
{
    const QString text = txtL->toPlainText();
    if (text.trimmed().isEmpty())
        set_status(nothing_to_copy());
    else
        QGuiApplication::clipboard()->setText(text);
}

void App::copy_converted_with_font()
{
    if (auto* button = qobject_cast<QPushButton*>(sender()))
        highlight_button(button, QStringLiteral("#a29bfe"));
    const ConvertedText text = txtR->converted();
    if (plain_text(text).trimmed().isEmpty()) {
        set_status(nothing_to_copy());
        return;
    }
    QGuiApplication::clipboard()->setMimeData(
        converted_mime_data(text, face(), txtR->text_direction()));
    set_status(tr("📋 Copied with font formatting."));
}

void App::export_word()
{
    const ConvertedText text = txtR->converted();
    if (plain_text(text).trimmed().isEmpty())
        return;
    const QString family = face();
    const QString proposed = QStringLiteral("punjabi_text.docx");
    const QString folder = preferences.folder(DialogFolder::Export);
    QString path = dialogs->save_file_name(this, tr("Save Word Document"),
        folder.isEmpty() ? proposed : QDir(folder).filePath(proposed),
        tr("Word Documents (*.docx)"));
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1String(".docx");
    remember_folder(DialogFolder::Export, path);
    try {
        save_docx(path, docx_runs(text, family, txtR->text_direction()));
        set_status(tr("💾 Saved: %1").arg(QFileInfo(path).fileName()));
    } catch (const std::exception& error) {
        dialogs->critical(this, tr("Export Error"),
            tr("Failed to save document:") + '\n' + QString::fromUtf8(error.what()));
    }
}

} // namespace tolmerin

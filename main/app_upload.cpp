// Upload: a Word, PDF or image file read into the source pane at its cursor.
#include "app.h"
#include "wait_cursor.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTextEdit>
#include <document_reader.h>
#include <sanitize.h>

namespace tolmerin {

namespace {

constexpr char kUploadFilter[]
    = "All Supported (*.pdf *.docx *.png *.jpg);;PDF (*.pdf);;Word (*.docx);;Images (*.png *.jpg)";

} // namespace

QString App::read_text(const QString& path) const
{
    return tolmerin::read_text(path, conv);
}

void App::upload_file()
{
    const QString path = dialogs->open_file_name(
        this, QStringLiteral("Select File"), last_folder, QString::fromLatin1(kUploadFilter));
    if (path.isEmpty())
        return;
    last_folder = QFileInfo(path).absolutePath();
    set_status(QStringLiteral("Reading file..."));
    // The read blocks the event loop, so the status is painted now or not at all.
    status->repaint();
    QString text;
    try {
        const WaitCursor wait;
        text = sanitize_unicode(read_text(path));
    } catch (const std::exception& error) {
        set_status(QStringLiteral("\u26A0\uFE0F Reading failed: ") + QFileInfo(path).fileName());
        dialogs->critical(this, QStringLiteral("Read Error"),
            QStringLiteral("Failed to read file:\n") + QString::fromUtf8(error.what()));
        return;
    }
    if (!text.isEmpty())
        txtL->insertPlainText(text);
    set_status(QStringLiteral("\U0001F4C1 Loaded: ") + QFileInfo(path).fileName());
}

} // namespace tolmerin

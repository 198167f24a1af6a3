// Upload and dropped files: a Word, PDF or image file read off the GUI thread into the source
// pane, at the cursor of the moment the file was chosen, with progress and Cancel in the foot.
#include "app.h"
#include "converted_pane.h"
#include "file_drop.h"
#include "file_task.h"

#include <QFileInfo>
#include <QLabel>
#include <QTextEdit>
#include <document_reader.h>
#include <sanitize.h>

namespace tolmerin {

namespace {

constexpr char kUploadTitle[] = "Upload";
constexpr char kUploadFilter[]
    = "All Supported (*.pdf *.docx *.png *.jpg);;PDF (*.pdf);;Word (*.docx);;Images (*.png *.jpg)";

} // namespace

QString App::read_text(const QString& path) const
{
    return tolmerin::read_text(path, conv);
}

void App::set_up_drops()
{
    auto* drops = new FileDropFilter([this](const QString& path) { read_file(path); }, this);
    drops->watch(this);
    drops->watch(txtL->viewport());
    drops->watch(txtR->viewport());
}

void App::upload_file()
{
    if (refuse_second_task(QLatin1String(kUploadTitle)))
        return;
    const QString path = dialogs->open_file_name(this, QStringLiteral("Select File"),
        preferences.folder(DialogFolder::Upload), QString::fromLatin1(kUploadFilter));
    if (path.isEmpty())
        return;
    remember_folder(DialogFolder::Upload, path);
    read_file(path);
}

void App::read_file(const QString& path)
{
    if (refuse_second_task(QLatin1String(kUploadTitle)))
        return;
    set_status(QStringLiteral("Reading file..."));
    read_insertion = txtL->textCursor();
    // What is typed or dictated at this very spot meanwhile follows the file's text; a selection
    // is replaced by it, as a paste replaces it.
    read_insertion.setKeepPositionOnInsert(!read_insertion.hasSelection());
    auto reader
        = std::make_unique<FileTask>(path, [path, converter = conv](const ReadProgress& progress) {
              return sanitize_unicode(tolmerin::read_text(path, converter, progress));
          });
    connect(reader.get(), &FileTask::page_done, this, &App::show_read_progress);
    connect(reader.get(), &FileTask::job_done, this, &App::insert_read_text);
    connect(reader.get(), &FileTask::job_failed, this, &App::show_read_failure);
    connect(reader.get(), &FileTask::job_cancelled, this, &App::show_read_cancelled);
    start_task(std::move(reader), QStringLiteral("reading"), true);
}

void App::insert_read_text(const QString& text)
{
    QTextCursor insertion = read_insertion;
    read_insertion = QTextCursor();
    if (insertion.keepPositionOnInsert()) {
        // Typing at the spot moved the anchor only; and the text goes before the cursor.
        insertion.setPosition(insertion.position());
        insertion.setKeepPositionOnInsert(false);
    }
    const QString name = end_task();
    // The user's cursor follows the text only if it still stands where the file was chosen.
    const QTextCursor typing = txtL->textCursor();
    const bool follows
        = typing.position() == insertion.position() && typing.anchor() == insertion.anchor();
    if (!text.isEmpty())
        insertion.insertText(text);
    if (follows)
        txtL->setTextCursor(insertion);
    set_status(QStringLiteral("\U0001F4C1 Loaded: ") + name);
}

void App::show_read_failure(const QString& message)
{
    read_insertion = QTextCursor();
    const QString name = end_task();
    set_status(QStringLiteral("\u26A0\uFE0F Reading failed: ") + name);
    dialogs->critical(
        this, QStringLiteral("Read Error"), QStringLiteral("Failed to read file:\n") + message);
}

void App::show_read_cancelled()
{
    read_insertion = QTextCursor();
    end_task();
    set_status(QStringLiteral("\u23F9\uFE0F Reading cancelled"));
}

} // namespace tolmerin

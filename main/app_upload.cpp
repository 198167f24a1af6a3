// SPDX-License-Identifier: GPL-3.0-or-later
// Upload and dropped files: Word, PDF and image files read off the GUI thread into the source
// pane, at the cursor of the moment the files were chosen, with progress and Cancel in the foot.
#include "app.h"
#include "converted_pane.h"
#include "file_drop.h"
#include "file_task.h"
#include "library_messages.h"
#include "readable_files.h"

#include <QFileInfo>
#include <QLabel>
#include <QTextEdit>
#include <document_reader.h>
#include <sanitize.h>

namespace tolmerin {

QString App::read_text(const QString& path) const
{
    return tolmerin::read_text(path, conv);
}

void App::set_up_drops()
{
    auto* drops = new FileDropFilter([this](const QStringList& paths) { read_files(paths); }, this);
    drops->watch(this);
    drops->watch(txtL->viewport());
    drops->watch(txtR->viewport());
}

void App::upload_file()
{
    if (refuse_second_task(tr("Upload")))
        return;
    const QString path = dialogs->open_file_name(
        this, tr("Select File"), preferences.folder(DialogFolder::Upload), upload_filter());
    if (path.isEmpty())
        return;
    remember_folder(DialogFolder::Upload, path);
    read_file(path);
}

void App::read_file(const QString& path)
{
    read_files({path});
}

void App::read_files(const QStringList& paths)
{
    if (paths.isEmpty() || refuse_second_task(tr("Upload")))
        return;
    batch = ReadBatch {paths, {}, false, {}};
    read_insertion = txtL->textCursor();
    read_next_file();
}

void App::read_next_file()
{
    const QString path = batch.waiting.takeFirst();
    set_status(tr("Reading file..."));
    // What is typed or dictated at this very spot meanwhile follows the file's text; a selection
    // is replaced by it, as a paste replaces it.
    read_insertion.setKeepPositionOnInsert(!read_insertion.hasSelection());
    auto reader
        = std::make_unique<FileTask>(path, [path, converter = conv](const ReadProgress& progress) {
              return sanitize_unicode_lines(tolmerin::read_text(path, converter, progress));
          });
    batch.remark.clear();
    connect(reader.get(), &FileTask::remark, this,
        [this](const QString& remark) { batch.remark = translated_library_message(remark); });
    connect(reader.get(), &FileTask::page_done, this, &App::show_read_progress);
    connect(reader.get(), &FileTask::job_done, this, &App::insert_read_text);
    connect(reader.get(), &FileTask::job_failed, this, &App::show_read_failure);
    connect(reader.get(), &FileTask::job_cancelled, this, &App::show_read_cancelled);
    start_task(std::move(reader), tr("reading"), true);
}

void App::insert_read_text(const QString& text)
{
    QTextCursor insertion = read_insertion;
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
    if (!text.isEmpty()) {
        insertion.insertText(batch.has_text ? QStringLiteral("\n\n") + text : text);
        batch.has_text = true;
    }
    if (follows)
        txtL->setTextCursor(insertion);
    batch.loaded << (batch.remark.isEmpty() ? name : name + " (" + batch.remark + ')');
    set_status(tr("📁 Loaded: %1").arg(batch.loaded.join(QStringLiteral(", "))));
    read_insertion = insertion;
    if (!batch.waiting.isEmpty())
        read_next_file();
    else
        read_insertion = QTextCursor();
}

void App::show_read_failure(const QString& message)
{
    const QString path = task->path();
    const QString name = end_task();
    set_status(tr("\u26A0\uFE0F Reading failed: %1").arg(name));
    QString text = tr("Failed to read %1:").arg(name) + '\n' + translated_library_message(message);
    if (!is_readable_file(path))
        text += QStringLiteral("\n") + readable_files_line();
    // The next file is read while the box is up.
    if (!batch.waiting.isEmpty())
        read_next_file();
    else
        read_insertion = QTextCursor();
    dialogs->critical(this, tr("Read Error"), text);
}

void App::show_read_cancelled()
{
    read_insertion = QTextCursor();
    batch = ReadBatch();
    end_task();
    set_status(tr("\u23F9\uFE0F Reading cancelled"));
}

} // namespace tolmerin

// Upload and dropped files: a Word, PDF or image file read off the GUI thread into the source
// pane, at the cursor of the moment the file was chosen, with progress and Cancel in the foot.
#include "app.h"
#include "converted_pane.h"
#include "file_drop.h"
#include "read_task.h"

#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTextEdit>
#include <document_reader.h>

namespace tolmerin {

namespace {

constexpr char kUploadFilter[]
    = "All Supported (*.pdf *.docx *.png *.jpg);;PDF (*.pdf);;Word (*.docx);;Images (*.png *.jpg)";

} // namespace

QString App::read_text(const QString& path) const
{
    return tolmerin::read_text(path, conv);
}

void App::set_up_reading()
{
    barRead->setTextVisible(false);
    barRead->setFixedWidth(160);
    show_reading(false);
    auto* drops = new FileDropFilter([this](const QString& path) { read_file(path); }, this);
    drops->watch(this);
    drops->watch(txtL->viewport());
    drops->watch(txtR->viewport());
}

void App::upload_file()
{
    if (refuse_second_read())
        return;
    const QString path = dialogs->open_file_name(
        this, QStringLiteral("Select File"), last_folder, QString::fromLatin1(kUploadFilter));
    if (path.isEmpty())
        return;
    last_folder = QFileInfo(path).absolutePath();
    read_file(path);
}

void App::read_file(const QString& path)
{
    if (refuse_second_read())
        return;
    set_status(QStringLiteral("Reading file..."));
    read_insertion = txtL->textCursor();
    reader = std::make_unique<ReadTask>(path, conv);
    connect(reader.get(), &ReadTask::page_done, this, &App::show_read_progress);
    connect(reader.get(), &ReadTask::text_read, this, &App::insert_read_text);
    connect(reader.get(), &ReadTask::read_failed, this, &App::show_read_failure);
    connect(reader.get(), &ReadTask::read_cancelled, this, &App::show_read_cancelled);
    show_reading(true);
    reader->start();
}

bool App::is_reading() const
{
    return reader != nullptr;
}

void App::cancel_read()
{
    if (reader)
        reader->cancel();
}

bool App::refuse_second_read()
{
    if (!reader)
        return false;
    dialogs->warning(this, QStringLiteral("Upload"),
        "Still reading " + QFileInfo(reader->path()).fileName()
            + ". Wait for it to finish, or press Cancel first.");
    return true;
}

void App::show_reading(bool reading)
{
    // A busy bar until the first page is done; a Word file never reports pages.
    barRead->setRange(0, 0);
    barRead->setVisible(reading);
    btnCancelRead->setVisible(reading);
    for (QTextEdit* pane : {txtL, static_cast<QTextEdit*>(txtR)})
        pane->viewport()->setCursor(reading ? Qt::WaitCursor : Qt::IBeamCursor);
}

void App::show_read_progress(int done, int pages)
{
    set_status(QStringLiteral("Reading page %1 of %2\u2026").arg(done).arg(pages));
    barRead->setRange(0, pages);
    barRead->setValue(done);
}

void App::insert_read_text(const QString& text)
{
    const QString name = QFileInfo(reader->path()).fileName();
    QTextCursor insertion = read_insertion;
    end_read();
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
    const QString name = QFileInfo(reader->path()).fileName();
    end_read();
    set_status(QStringLiteral("\u26A0\uFE0F Reading failed: ") + name);
    dialogs->critical(
        this, QStringLiteral("Read Error"), QStringLiteral("Failed to read file:\n") + message);
}

void App::show_read_cancelled()
{
    end_read();
    set_status(QStringLiteral("\u23F9\uFE0F Reading cancelled"));
}

void App::end_read()
{
    reader.reset();
    read_insertion = QTextCursor();
    show_reading(false);
}

} // namespace tolmerin

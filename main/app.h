// SPDX-License-Identifier: GPL-3.0-or-later
// The window: the source pane, the target pane with its font, the dropdown of targets, the
// toolbar and the status line. Every handler runs on the GUI thread.
#pragma once

#include "dialogs.h"
#include "file_task.h"
#include "preferences.h"
#include "secret_store.h"
#include "status_line.h"
#include "target_fonts.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTextCursor>
#include <QWidget>
#include <memory>
#include <punjabi_font_converter.h>
#include <unencodable.h>
#include <voice_worker.h>

class QCloseEvent;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTextEdit;
class QTimer;
class QVBoxLayout;

namespace tolmerin {

class ConvertedPane;

class App : public QWidget
{
    Q_OBJECT

public:
    // Remembers through preferences and keeps the speech service's key in secrets; by default
    // nothing outlives the window.
    explicit App(Preferences preferences = Preferences(),
        std::unique_ptr<SecretStore> secrets = std::make_unique<SessionSecretStore>());

    void set_status(const QString& m);
    // Flashes widget in color for restore_ms, then gives it back its resting style sheet.
    void highlight_button(
        QWidget* button, const QString& color = QStringLiteral("#ffd966"), int restore_ms = 280);

    void update_conversion();

    void verify_roundtrip();
    void show_diff();
    void clear_all();
    // Copies the source pane's text as it is, as plain text.
    void copy_source();
    void copy_converted_with_font();
    void export_word();

    void start_listen();
    void stop_listen();
    void toggle_pause();
    void on_stt(const QString& s);
    void on_error(const QString& m);

    void upload_file();
    // Converts a Word document the user chooses into the dropdown's encoding, by its fonts.
    void convert_document_file();
    // Reads the file on a worker into the source pane, at the cursor of this moment; refused
    // with a message while another file is read or converted. Upload comes here.
    void read_file(const QString& path);
    // Reads the files as read_file does, one after another in this order, each text after the
    // one before with a blank line between them. A file that fails is said and left out; Cancel
    // ends them all. Dropped files come here.
    void read_files(const QStringList& paths);
    // Whether a file is being read or converted.
    bool is_busy() const;
    // Ends the current read within a page; the source pane stays as it is. A conversion cannot
    // be cancelled.
    void cancel_task();
    // The speech service's address and key, in a dialog.
    void edit_settings();
    // The text of a document, in Unicode, read on the calling thread; throws ReadError.
    QString read_text(const QString& path) const;

    // Tests answer the dialogs through their own Dialogs.
    void set_dialogs(std::unique_ptr<Dialogs> replacement);
    // Tests dictate from recordings: each new worker listens to what this opens.
    void set_audio_source_factory(AudioSourceFactory factory);

protected:
    // Remembers the window's geometry for the next run.
    void closeEvent(QCloseEvent* event) override;

signals:
    // After every run of update_conversion, once the target pane holds the result.
    void conversion_updated();

private:
    void build_ui();
    void build_menu(QVBoxLayout* root);
    void wire_signals();
    void show_start_font();
    // Makes a click on button flash it in color first and then run action.
    template <class Action>
    void on_click_flash(
        QPushButton* button, Action action, const QString& color = QStringLiteral("#ffd966"));

    // The dropdown's label of the current target, in English whatever the dropdown shows.
    QString current_target_label() const;
    // The family that names the target font in the clipboard and in Word: the dropdown's.
    QString face() const;
    // Sets the label's font on the target pane unless it is set already; returns it.
    FontResolution show_target_font(const QString& label);
    // Shows the font status of label when it differs from the last one reported; with show
    // false it is only taken as reported.
    // Says which font draws the target, or what it has no code for; when that changes only.
    void report_font(const QString& label, const FontResolution& font, bool show = true,
        const Unencodable& lacking = {});
    // Makes worker a fresh, idle VoiceWorker wired to this window, asking service.
    void replace_worker(SpeechServiceSettings service);
    // The saved address and key, overridden by the environment.
    SpeechServiceSettings speech_service();
    // Remembers the folder of path, which the dialog chose, for the next dialogs to start in.
    void remember_folder(DialogFolder dialog, const QString& path);

    // Readies the progress bar and Cancel beside the status line.
    void set_up_tasks();
    // Makes the window read the files dropped on it.
    void set_up_drops();
    // Runs next off the GUI thread, activity ("reading") naming it in a refusal; Cancel shows
    // only if it is cancellable.
    void start_task(std::unique_ptr<FileTask> next, const QString& activity, bool cancellable);
    // Refuses, with a message titled title, to start a job while one runs.
    bool refuse_second_task(const QString& title);
    // Lets the finished task go; returns its file's name.
    QString end_task();
    void show_busy(bool busy);
    // Reads the first of batch.waiting to read_insertion.
    void read_next_file();
    void show_read_progress(int done, int pages);
    void insert_read_text(const QString& text);
    void show_read_failure(const QString& message);
    void show_read_cancelled();

    PunjabiFontConverter conv;
    std::unique_ptr<VoiceWorker> worker;
    QTimer* _throttle = nullptr;
    std::unique_ptr<Dialogs> dialogs;
    AudioSourceFactory audio_source_factory; // empty: the default microphone
    QString _reported_font; // the label and font status last shown
    std::unique_ptr<FileTask> task; // while a file is being read or converted
    QString task_activity;
    bool task_cancellable = false;
    QTextCursor read_insertion; // where the text read goes; moves with the edits made meanwhile
    // The files of one read_files, read one after another to the same place.
    struct ReadBatch
    {
        QStringList waiting; // the next first
        QStringList loaded; // the names of those read
        bool has_text = false; // whether those read gave text, which the next follows
        QString remark; // the reader's of the file being read: how it was read
    };
    ReadBatch batch;
    // Where the keyboard was when the task began, for Cancel to give it back to.
    QPointer<QWidget> focus_before_task;
    Preferences preferences;
    std::unique_ptr<SecretStore> secrets;

    QTextEdit* txtL = nullptr;
    ConvertedPane* txtR = nullptr;
    QComboBox* ddFont = nullptr;
    QPushButton* btnStart = nullptr;
    QPushButton* btnStop = nullptr;
    QPushButton* btnPause = nullptr;
    QPushButton* btnUpload = nullptr;
    QPushButton* btnConvert = nullptr;
    QPushButton* btnVerify = nullptr;
    QPushButton* btnDiff = nullptr;
    StatusLine* status = nullptr;
    // The label and font last set on the target pane; empty until the first conversion.
    QString applied_label;
    FontResolution applied_font;
    QProgressBar* barTask = nullptr;
    QPushButton* btnCancel = nullptr;
};

} // namespace tolmerin

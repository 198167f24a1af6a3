// SPDX-License-Identifier: GPL-3.0-or-later
// Dictation: Start, Stop and Pause drive the voice worker; its phrases go in at the cursor.
#include "accessible_labels.h"
#include "app.h"
#include "library_messages.h"

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <microphone_source.h>
#include <sanitize.h>

namespace tolmerin {

namespace {

constexpr unsigned long kStopWaitMs = 1500;

} // namespace

void App::set_audio_source_factory(AudioSourceFactory factory)
{
    audio_source_factory = std::move(factory);
}

void App::replace_worker(SpeechServiceSettings service)
{
    worker = std::make_unique<VoiceWorker>(
        audio_source_factory ? audio_source_factory : AudioSourceFactory(&open_default_microphone),
        std::move(service));
    connect(worker.get(), &VoiceWorker::text_recognized, this, &App::on_stt);
    connect(worker.get(), &VoiceWorker::status_update, this,
        [this](const QString& m) { set_status(translated_library_message(m)); });
    connect(worker.get(), &VoiceWorker::error_occurred, this, &App::on_error);
}

SpeechServiceSettings App::speech_service()
{
    return SpeechServiceSettings::from_environment(
        {preferences.speech_url().toStdString(), secrets->key().toStdString()});
}

void App::start_listen()
{
    if (worker->isRunning())
        return;
    // First, for the keychain may take a moment to give the key, the events going on meanwhile.
    btnStart->setEnabled(false);
    replace_worker(speech_service());
    worker->start();
    btnStop->setEnabled(true);
    btnPause->setEnabled(true);
}

void App::stop_listen()
{
    if (worker->isRunning()) {
        worker->stop();
        // A worker still inside a recognition finishes later, on its own; never by force.
        worker->wait(kStopWaitMs);
    }
    btnStart->setEnabled(true);
    btnStop->setEnabled(false);
    btnPause->setEnabled(false);
    set_button_label(btnPause, tr("\u23F8 Pause"));
    set_status(tr("\u2705 Voice recognition stopped"));
}

void App::toggle_pause()
{
    if (!worker->isRunning())
        return;
    const bool paused = !worker->is_paused();
    worker->pause(paused);
    set_button_label(btnPause, paused ? tr("\u25B6 Resume") : tr("\u23F8 Pause"));
    set_status(paused ? tr("\u23F8\uFE0F Paused") : tr("🎤 Resumed"));
}

void App::on_stt(const QString& s)
{
    txtL->insertPlainText(sanitize_unicode(s) + ' ');
}

void App::on_error(const QString& m)
{
    const QString shown = translated_library_message(m);
    dialogs->warning(this, tr("Error"), shown);
    set_status(QStringLiteral("\u26A0\uFE0F ") + shown);
    btnStart->setEnabled(true);
    btnStop->setEnabled(false);
    btnPause->setEnabled(false);
}

} // namespace tolmerin

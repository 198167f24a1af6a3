// SPDX-License-Identifier: GPL-3.0-or-later
// The dictation worker: on its own thread it opens the audio input, calibrates, and then cuts
// phrases and has each recognized as "pa-IN" until it is stopped or fails. It speaks to the
// window only through its three signals. Nothing on its thread matches a QRegularExpression: with
// MinGW the thread would then read freed memory as it ends, and the program hang on exit.
#pragma once

#include "audio_source.h"
#include "speech_recognizer.h"

#include <QThread>
#include <atomic>

namespace tolmerin {

class VoiceWorker : public QThread
{
    Q_OBJECT

public:
    // Listens to the default microphone and asks the service the environment names.
    VoiceWorker();
    // Listens to what open_source gives and asks service; tests pass recordings and a stand-in.
    VoiceWorker(AudioSourceFactory source_factory, SpeechServiceSettings service);
    // Abandons listening and recognition at once and waits for the thread: no thread outlives it.
    ~VoiceWorker() override;

    // Raises _running, then starts the thread, so that a stop at any moment after ends it.
    void start();
    void stop();
    void pause(bool val);
    bool is_paused() const { return _paused; }

signals:
    void text_recognized(const QString& text);
    void status_update(const QString& text);
    void error_occurred(const QString& message);

protected:
    void run() override;

private:
    void listen_until_stopped(AudioSource& source);

    std::atomic<bool> _running {false};
    std::atomic<bool> _paused {false};
    std::atomic<bool> abandoned {false};
    AudioSourceFactory open_source;
    SpeechRecognizer recognizer;
};

} // namespace tolmerin

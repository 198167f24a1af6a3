// SPDX-License-Identifier: GPL-3.0-or-later
#include "voice_worker.h"

#include "microphone_source.h"
#include "phrase_detector.h"
#include "speech_error.h"

namespace tolmerin {

namespace {

constexpr unsigned long kPausePollMs = 200;

QString message_of(const std::exception& error)
{
    return QString::fromUtf8(error.what());
}

} // namespace

VoiceWorker::VoiceWorker()
    : VoiceWorker(&open_default_microphone, SpeechServiceSettings::from_environment())
{ }

VoiceWorker::VoiceWorker(AudioSourceFactory source_factory, SpeechServiceSettings service)
    : open_source(std::move(source_factory))
    , recognizer(std::move(service), abandoned)
{ }

VoiceWorker::~VoiceWorker()
{
    abandoned = true;
    _running = false;
    wait();
}

void VoiceWorker::start()
{
    _running = true;
    QThread::start();
}

void VoiceWorker::stop()
{
    _running = false;
}

void VoiceWorker::pause(bool val)
{
    _paused = val;
}

void VoiceWorker::run()
{
    try {
        const std::unique_ptr<AudioSource> source = open_source();
        listen_until_stopped(*source);
    } catch (const SpeechError& error) {
        if (error.kind() != SpeechError::Kind::Abandoned)
            emit error_occurred("Microphone Error: " + message_of(error));
    } catch (const std::exception& error) {
        emit error_occurred("Microphone Error: " + message_of(error));
    }
    _running = false;
}

void VoiceWorker::listen_until_stopped(AudioSource& source)
{
    PhraseDetector detector(source, abandoned);
    detector.calibrate(kCalibrationSeconds);
    emit status_update(QStringLiteral("\U0001F3A4 Listening... Speak Punjabi (pa-IN)"));
    while (_running) {
        if (_paused) {
            msleep(kPausePollMs);
            continue;
        }
        try {
            const std::string transcript
                = recognizer.recognize(detector.listen(), kDictationLanguage);
            if (!transcript.empty()) {
                emit text_recognized(QString::fromStdString(transcript).trimmed());
                emit status_update(QStringLiteral("\u2705 Recognized a phrase"));
            }
        } catch (const SpeechError& error) {
            switch (error.kind()) {
            case SpeechError::Kind::WaitTimeout:
                continue;
            case SpeechError::Kind::Unintelligible:
                emit status_update(QStringLiteral("\u2753 Could not understand audio"));
                continue;
            case SpeechError::Kind::RequestFailed:
                emit error_occurred("API Error: " + message_of(error));
                return;
            case SpeechError::Kind::Abandoned:
                return;
            case SpeechError::Kind::EndOfAudio:
            case SpeechError::Kind::Other:
                emit error_occurred("Listening Error: " + message_of(error));
                return;
            }
        } catch (const std::exception& error) {
            emit error_occurred("Listening Error: " + message_of(error));
            return;
        }
    }
}

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
#include "transcription.h"

#include "phrase_detector.h"
#include "recording_source.h"
#include "speech_error.h"
#include "speech_recognizer.h"

#include <QString>

namespace tolmerin {

namespace {

std::string trimmed(const std::string& text)
{
    return QString::fromStdString(text).trimmed().toStdString();
}

} // namespace

std::vector<std::string> transcribe_recording(const std::string& path)
{
    const std::atomic<bool> never {false};
    std::unique_ptr<AudioSource> source;
    try {
        source = open_recording(path, kUnpaced);
    } catch (const std::exception& error) {
        throw TranscriptionError(std::string("Microphone Error: ") + error.what());
    }
    PhraseDetector detector(*source, never);
    detector.calibrate(kCalibrationSeconds);
    SpeechRecognizer recognizer(SpeechServiceSettings::from_environment(), never);
    std::vector<std::string> phrases;
    for (;;) {
        try {
            const std::string transcript
                = recognizer.recognize(detector.listen(), kDictationLanguage);
            phrases.push_back(trimmed(transcript));
        } catch (const SpeechError& error) {
            switch (error.kind()) {
            case SpeechError::Kind::WaitTimeout:
            case SpeechError::Kind::Unintelligible:
                continue;
            case SpeechError::Kind::EndOfAudio:
                return phrases;
            case SpeechError::Kind::RequestFailed:
                throw TranscriptionError(std::string("API Error: ") + error.what());
            case SpeechError::Kind::Abandoned:
            case SpeechError::Kind::Other:
                throw TranscriptionError(std::string("Listening Error: ") + error.what());
            }
        }
    }
}

} // namespace tolmerin

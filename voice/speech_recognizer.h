// SPDX-License-Identifier: GPL-3.0-or-later
// The web speech service's recognise call: a FLAC clip posted over HTTP(S), the first
// alternative of the first non-empty result as the transcript. The address and the key are
// settings, which TOLMERIN_SPEECH_URL and TOLMERIN_SPEECH_KEY override; the key is never logged
// or shown.
#pragma once

#include "phrase_detector.h"

#include <atomic>
#include <string>

namespace tolmerin {

inline constexpr char kDefaultSpeechUrl[] = "https://www.google.com/speech-api/v2/recognize";
inline constexpr long kRequestTimeoutSeconds = 30;
inline constexpr char kDictationLanguage[] = "pa-IN";

struct SpeechServiceSettings
{
    std::string url; // the recognise address, without its query
    std::string key; // may be empty

    // saved, each part overridden by its environment variable when that is set and not empty;
    // the public address when neither gives one.
    static SpeechServiceSettings from_environment(const SpeechServiceSettings& saved = {});
};

class SpeechRecognizer
{
public:
    // give_up is read while the exchange runs; when it turns true the exchange is abandoned.
    SpeechRecognizer(SpeechServiceSettings settings, const std::atomic<bool>& give_up);

    // The transcript of clip under language; throws SpeechError: Unintelligible when the service
    // heard nothing, RequestFailed when it cannot be reached, refuses, or answers garbage.
    // Every message it throws is free of the key.
    std::string recognize(const Clip& clip, const std::string& language);

private:
    std::string exchange(const Clip& clip, const std::string& language);

    SpeechServiceSettings settings_;
    const std::atomic<bool>& give_up_;
};

// The transcript in the service's answer (lines of JSON); empty when it has none. Throws
// SpeechError RequestFailed when a line is not the expected JSON.
std::string transcript_of(const std::string& answer);

} // namespace tolmerin

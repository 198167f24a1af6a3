// SPDX-License-Identifier: GPL-3.0-or-later
// Transcribes a recording phrase by phrase, faster than real time, with the same detector and
// recognizer as dictation. Silence and unintelligible phrases are skipped.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace tolmerin {

// A failure, worded as dictation words it ("API Error: ...", "Listening Error: ...",
// "Microphone Error: ...").
class TranscriptionError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The trimmed transcripts of the recording's phrases, in order.
std::vector<std::string> transcribe_recording(const std::string& path);

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
// The speech service's answer: transcript_of either finds the transcript or throws SpeechError,
// and the key never survives without_key, wherever the answer holds it.
#include <cstdlib>
#include <key_redaction.h>
#include <speech_error.h>
#include <speech_recognizer.h>
#include <string>

using namespace tolmerin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string answer(reinterpret_cast<const char*>(data), size);
    try {
        transcript_of(answer);
    } catch (const SpeechError&) { }
    const std::string key = "secret123";
    if (without_key(answer + key, key).find(key) != std::string::npos)
        std::abort();
    return 0;
}

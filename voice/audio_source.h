// SPDX-License-Identifier: GPL-3.0-or-later
// Where the speech client's audio comes from: 16 kHz mono 16-bit samples, read in blocks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>

namespace tolmerin {

inline constexpr int kSampleRate = 16000;

class AudioSource
{
public:
    virtual ~AudioSource() = default;
    // Fills samples with count samples, blocking as a live input does; returns how many it gave,
    // fewer only at the end of a recording. Throws SpeechError.
    virtual std::size_t read(std::int16_t* samples, std::size_t count) = 0;
};

// Opens a source for one dictation; throws SpeechError when it cannot.
using AudioSourceFactory = std::function<std::unique_ptr<AudioSource>()>;

} // namespace tolmerin

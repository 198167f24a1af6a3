// SPDX-License-Identifier: GPL-3.0-or-later
// A recording (WAV, FLAC, anything libsndfile reads) as an audio source, mixed down to mono and
// resampled to 16 kHz. Paced (speed times real time) it behaves like a live input and, once the
// recording ends, goes on giving silence, as a microphone in a quiet room would; unpaced it gives
// the samples as fast as they are read and then reports the end.
#pragma once

#include "audio_source.h"

#include <string>

namespace tolmerin {

inline constexpr double kUnpaced = 0;

// Throws SpeechError when the file cannot be opened or decoded, is no regular file, or claims a
// sample rate, a channel count or a length beyond the limits.
std::unique_ptr<AudioSource> open_recording(const std::string& path, double speed);

} // namespace tolmerin

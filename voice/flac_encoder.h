// SPDX-License-Identifier: GPL-3.0-or-later
// Encodes a clip of 16 kHz mono 16-bit samples as a FLAC stream in memory.
#pragma once

#include "phrase_detector.h"

#include <string>

namespace tolmerin {

// Throws SpeechError when the encoder fails.
std::string encode_flac(const Clip& clip);

} // namespace tolmerin

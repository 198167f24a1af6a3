// SPDX-License-Identifier: GPL-3.0-or-later
// The system's default audio input, through PortAudio.
#pragma once

#include "audio_source.h"

namespace tolmerin {

std::unique_ptr<AudioSource> open_default_microphone();

} // namespace tolmerin

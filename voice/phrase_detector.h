// SPDX-License-Identifier: GPL-3.0-or-later
// Cuts audio into phrases by its energy. Calibration sets the speech level from the ambient
// noise; a phrase begins when a frame rises above it and ends after a short silence or at the
// phrase limit. While nobody speaks, the level follows the noise slowly.
#pragma once

#include "audio_source.h"

#include <atomic>
#include <vector>

namespace tolmerin {

using Clip = std::vector<std::int16_t>;

inline constexpr double kCalibrationSeconds = 0.8; // of ambient noise, once per dictation

struct DetectorSettings
{
    double wait_seconds = 3.0; // for speech to begin
    double phrase_limit_seconds = 8.0;
    double pause_seconds = 0.8; // of silence that ends a phrase
    double pre_roll_seconds = 0.3; // kept from before the phrase began
};

class PhraseDetector
{
public:
    // give_up is read between frames; when it turns true, waiting ends with Abandoned.
    PhraseDetector(
        AudioSource& source, const std::atomic<bool>& give_up, DetectorSettings settings = {});

    // Listens to the ambient noise for seconds and sets the speech level from it.
    void calibrate(double seconds);
    // One phrase; throws SpeechError: WaitTimeout, EndOfAudio or Abandoned.
    Clip listen();

private:
    // The next frame and its root-mean-square energy; false at the end of the audio.
    bool next_frame(Clip& frame, double& energy);

    AudioSource& source_;
    const std::atomic<bool>& give_up_;
    DetectorSettings settings_;
    double threshold_ = 300;
};

} // namespace tolmerin

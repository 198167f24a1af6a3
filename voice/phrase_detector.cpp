// SPDX-License-Identifier: GPL-3.0-or-later
#include "phrase_detector.h"

#include "speech_error.h"

#include <cmath>
#include <deque>

namespace tolmerin {

namespace {

constexpr std::size_t kFrameSamples = kSampleRate * 30 / 1000; // 30 ms
constexpr double kFrameSeconds = double(kFrameSamples) / kSampleRate;
constexpr double kSpeechOverNoise = 3.0; // speech stands this far above the ambient energy
constexpr double kMinimumThreshold = 150; // a level below this is the noise of silence itself
constexpr double kAdaptation = 0.05; // share of each quiet frame that moves the level

std::size_t frames_in(double seconds)
{
    return std::size_t(std::ceil(seconds / kFrameSeconds));
}

} // namespace

PhraseDetector::PhraseDetector(
    AudioSource& source, const std::atomic<bool>& give_up, DetectorSettings settings)
    : source_(source)
    , give_up_(give_up)
    , settings_(settings)
{ }

bool PhraseDetector::next_frame(Clip& frame, double& energy)
{
    if (give_up_)
        throw SpeechError(SpeechError::Kind::Abandoned, "dictation was abandoned");
    frame.resize(kFrameSamples);
    frame.resize(source_.read(frame.data(), kFrameSamples));
    if (frame.empty())
        return false;
    double sum = 0;
    for (std::int16_t sample : frame)
        sum += double(sample) * double(sample);
    energy = std::sqrt(sum / double(frame.size()));
    return true;
}

void PhraseDetector::calibrate(double seconds)
{
    Clip frame;
    double energy = 0;
    double total = 0;
    std::size_t frames = 0;
    for (std::size_t i = 0; i < frames_in(seconds) && next_frame(frame, energy); ++i) {
        total += energy;
        ++frames;
    }
    const double ambient = frames == 0 ? 0 : total / double(frames);
    threshold_ = std::max(kMinimumThreshold, ambient * kSpeechOverNoise);
}

Clip PhraseDetector::listen()
{
    Clip frame;
    double energy = 0;
    std::deque<Clip> pre_roll;
    std::size_t waited = 0;
    for (;;) {
        if (!next_frame(frame, energy))
            throw SpeechError(SpeechError::Kind::EndOfAudio, "the recording has ended");
        if (energy > threshold_)
            break;
        threshold_ = std::max(kMinimumThreshold,
            threshold_ * (1 - kAdaptation) + energy * kSpeechOverNoise * kAdaptation);
        pre_roll.push_back(frame);
        if (pre_roll.size() > frames_in(settings_.pre_roll_seconds))
            pre_roll.pop_front();
        if (++waited >= frames_in(settings_.wait_seconds))
            throw SpeechError(SpeechError::Kind::WaitTimeout,
                "listening timed out while waiting for phrase to start");
    }

    Clip clip;
    for (const Clip& earlier : pre_roll)
        clip.insert(clip.end(), earlier.begin(), earlier.end());
    std::size_t spoken = 0;
    std::size_t quiet = 0;
    do {
        clip.insert(clip.end(), frame.begin(), frame.end());
        quiet = energy > threshold_ ? 0 : quiet + 1;
        if (++spoken >= frames_in(settings_.phrase_limit_seconds)
            || quiet >= frames_in(settings_.pause_seconds))
            break;
    } while (next_frame(frame, energy));
    return clip;
}

} // namespace tolmerin

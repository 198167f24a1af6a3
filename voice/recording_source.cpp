#include "recording_source.h"

#include "speech_error.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <sndfile.h>
#include <thread>
#include <vector>

namespace tolmerin {

namespace {

// The file's samples as mono at kSampleRate, by averaging channels and linear interpolation.
std::vector<std::int16_t> decode(const std::string& path)
{
    SF_INFO info {};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (file == nullptr)
        throw SpeechError(
            SpeechError::Kind::Other, "cannot open " + path + ": " + sf_strerror(nullptr));
    std::vector<float> interleaved(std::size_t(info.frames) * std::size_t(info.channels));
    const sf_count_t frames = sf_readf_float(file, interleaved.data(), info.frames);
    sf_close(file);
    if (info.channels < 1 || info.samplerate < 1 || frames < 0)
        throw SpeechError(SpeechError::Kind::Other, "cannot decode " + path);

    std::vector<float> mono(static_cast<std::size_t>(frames));
    for (std::size_t i = 0; i < mono.size(); ++i) {
        float sum = 0;
        for (int c = 0; c < info.channels; ++c)
            sum += interleaved[i * std::size_t(info.channels) + std::size_t(c)];
        mono[i] = sum / float(info.channels);
    }
    const double step = double(info.samplerate) / kSampleRate;
    const auto count = std::size_t(double(mono.size()) / step);
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double position = double(i) * step;
        const auto left = std::size_t(position);
        const std::size_t right = std::min(left + 1, mono.size() - 1);
        const double fraction = position - double(left);
        const double value = mono[left] * (1 - fraction) + mono[right] * fraction;
        samples[i] = std::int16_t(std::lround(std::clamp(value, -1.0, 1.0) * 32767));
    }
    return samples;
}

class RecordingSource : public AudioSource
{
public:
    RecordingSource(std::vector<std::int16_t> samples, double speed)
        : samples_(std::move(samples))
        , speed_(speed)
        , started_(std::chrono::steady_clock::now())
    { }

    std::size_t read(std::int16_t* out, std::size_t count) override
    {
        const std::size_t available = position_ < samples_.size() ? samples_.size() - position_ : 0;
        std::size_t given = std::min(count, available);
        std::copy_n(samples_.begin() + long(position_), given, out);
        if (speed_ > kUnpaced) {
            std::fill(out + given, out + count, std::int16_t(0));
            given = count;
            delivered_ += count;
            const double seconds = double(delivered_) / kSampleRate / speed_;
            std::this_thread::sleep_until(
                started_ + std::chrono::microseconds(std::int64_t(seconds * 1e6)));
        }
        position_ += std::min(count, available);
        return given;
    }

private:
    std::vector<std::int16_t> samples_;
    double speed_;
    std::chrono::steady_clock::time_point started_;
    std::size_t position_ = 0;
    std::size_t delivered_ = 0;
};

} // namespace

std::unique_ptr<AudioSource> open_recording(const std::string& path, double speed)
{
    return std::make_unique<RecordingSource>(decode(path), speed);
}

} // namespace tolmerin

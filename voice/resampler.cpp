// SPDX-License-Identifier: GPL-3.0-or-later
#include "resampler.h"

#include "audio_source.h"
#include "speech_error.h"

#include <algorithm>
#include <cmath>
#include <soxr.h>

namespace tolmerin {

namespace {

soxr* make_soxr(double input_rate)
{
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    soxr_error_t error = nullptr;
    soxr* made = soxr_create(input_rate, kSampleRate, 1, &error, &io, &quality, nullptr);
    if (error != nullptr)
        throw SpeechError(SpeechError::Kind::Other,
            std::string("cannot resample from ") + std::to_string(input_rate) + " Hz: " + error);
    return made;
}

std::int16_t to_int16(float value)
{
    return std::int16_t(std::lround(std::clamp(double(value), -1.0, 1.0) * 32767));
}

} // namespace

Resampler::Resampler(double input_rate)
    : soxr_(make_soxr(input_rate), &soxr_delete)
    , ratio_(kSampleRate / input_rate)
{ }

Resampler::~Resampler() = default;

void Resampler::add(const float* mono, std::size_t count, std::vector<std::int16_t>& out)
{
    if (count > 0)
        run(mono, count, out);
}

void Resampler::finish(std::vector<std::int16_t>& out)
{
    run(nullptr, 0, out);
}

// A null input with no frames asks soxr for what its filter still holds.
void Resampler::run(const float* mono, std::size_t count, std::vector<std::int16_t>& out)
{
    buffer_.resize(std::size_t(double(count) * ratio_) + 1024);
    std::size_t offered = 0;
    for (;;) {
        std::size_t taken = 0;
        std::size_t made = 0;
        const soxr_error_t error
            = soxr_process(soxr_.get(), mono == nullptr ? nullptr : mono + offered, count - offered,
                &taken, buffer_.data(), buffer_.size(), &made);
        if (error != nullptr)
            throw SpeechError(SpeechError::Kind::Other, std::string("cannot resample: ") + error);
        offered += taken;
        std::transform(
            buffer_.begin(), buffer_.begin() + long(made), std::back_inserter(out), to_int16);
        if (offered == count && made < buffer_.size())
            break;
    }
}

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
// Brings mono audio of any rate to kSampleRate, low-pass filtered first so that nothing above the
// new Nyquist frequency folds back into the speech band.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

struct soxr;

namespace tolmerin {

class Resampler
{
public:
    // Throws SpeechError when the resampler cannot be made for input_rate.
    explicit Resampler(double input_rate);
    ~Resampler();
    Resampler(const Resampler&) = delete;
    Resampler& operator=(const Resampler&) = delete;

    // Appends to out the samples that count more input frames complete.
    void add(const float* mono, std::size_t count, std::vector<std::int16_t>& out);
    // Appends the samples still held back by the filter; add must not be called after it.
    void finish(std::vector<std::int16_t>& out);

private:
    void run(const float* mono, std::size_t count, std::vector<std::int16_t>& out);

    std::unique_ptr<soxr, void (*)(soxr*)> soxr_;
    double ratio_;
    std::vector<float> buffer_;
};

} // namespace tolmerin

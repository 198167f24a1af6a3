// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording_source.h"

#include "resampler.h"
#include "speech_error.h"

#include <QFile>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <input_file.h>
#include <memory>
#include <sndfile.h>
#include <thread>
#include <vector>

namespace tolmerin {

namespace {

// Limits on what a recording may claim, checked before anything is decoded.
constexpr int kLowestSampleRate = 8000; // telephone speech, the least that carries words
constexpr int kHighestSampleRate = 192000; // the highest rate studio recorders write
constexpr int kMostChannels = 8; // 7.1 surround
constexpr int kLongestRecordingMinutes = 60; // about 115 MB of 16 kHz samples held at once

constexpr sf_count_t kBlockFrames = 4096; // decoded at a time

[[noreturn]] void cannot_decode(const std::string& path, const std::string& reason)
{
    throw SpeechError(SpeechError::Kind::Other,
        "cannot decode " + quoted_file_name(QString::fromStdString(path)).toStdString() + ": "
            + reason);
}

void check_limits(const std::string& path, const SF_INFO& info)
{
    if (info.samplerate < kLowestSampleRate || info.samplerate > kHighestSampleRate)
        cannot_decode(path,
            "its sample rate of " + std::to_string(info.samplerate) + " Hz is outside "
                + std::to_string(kLowestSampleRate) + " to " + std::to_string(kHighestSampleRate)
                + " Hz");
    if (info.channels < 1 || info.channels > kMostChannels)
        cannot_decode(path,
            "it has " + std::to_string(info.channels) + " channels, outside 1 to "
                + std::to_string(kMostChannels));
}

void check_length(const std::string& path, sf_count_t frames, int rate)
{
    if (frames / rate > sf_count_t(kLongestRecordingMinutes) * 60)
        cannot_decode(
            path, "it is longer than " + std::to_string(kLongestRecordingMinutes) + " minutes");
}

// libsndfile reads the recording through Qt's file, since sf_open takes a narrow name, which
// Windows reads in the ANSI code page. The last argument of each is the QFile.
sf_count_t qt_file_length(void* file)
{
    return static_cast<QFile*>(file)->size();
}
sf_count_t qt_file_seek(sf_count_t offset, int whence, void* file)
{
    QFile& f = *static_cast<QFile*>(file);
    const qint64 base = whence == SEEK_CUR ? f.pos() : whence == SEEK_END ? f.size() : 0;
    return f.seek(base + offset) ? f.pos() : -1;
}
sf_count_t qt_file_read(void* bytes, sf_count_t count, void* file)
{
    return std::max<qint64>(0, static_cast<QFile*>(file)->read(static_cast<char*>(bytes), count));
}
sf_count_t qt_file_write(const void*, sf_count_t, void*)
{
    return 0; // opened for reading only
}
sf_count_t qt_file_tell(void* file)
{
    return static_cast<QFile*>(file)->pos();
}
SF_VIRTUAL_IO kQtFileIo
    = {&qt_file_length, &qt_file_seek, &qt_file_read, &qt_file_write, &qt_file_tell};

std::vector<std::int16_t> decode(const std::string& path)
{
    const QString name = QString::fromStdString(path);
    if (is_special_file(name))
        throw SpeechError(SpeechError::Kind::Other,
            "cannot open " + quoted_file_name(name).toStdString() + ": not a regular file");
    QFile recording(name);
    if (!recording.open(QIODevice::ReadOnly))
        throw SpeechError(SpeechError::Kind::Other,
            "cannot open " + quoted_file_name(name).toStdString() + ": "
                + recording.errorString().toStdString());
    SF_INFO info {};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(
        sf_open_virtual(&kQtFileIo, SFM_READ, &info, &recording), &sf_close);
    if (!file)
        throw SpeechError(SpeechError::Kind::Other,
            "cannot open " + quoted_file_name(name).toStdString() + ": " + sf_strerror(nullptr));
    check_limits(path, info);
    check_length(path, info.frames, info.samplerate);

    // Mixed down to mono and resampled a block at a time, so that only the result is held whole.
    std::vector<std::int16_t> samples;
    Resampler resampler(info.samplerate);
    std::vector<float> block(std::size_t(kBlockFrames) * std::size_t(info.channels));
    std::vector<float> mono(static_cast<std::size_t>(kBlockFrames));
    sf_count_t total = 0;
    for (;;) {
        const sf_count_t frames = sf_readf_float(file.get(), block.data(), kBlockFrames);
        if (frames <= 0)
            break;
        total += frames;
        check_length(path, total, info.samplerate);
        for (std::size_t i = 0; i < std::size_t(frames); ++i) {
            float sum = 0;
            for (int c = 0; c < info.channels; ++c)
                sum += block[i * std::size_t(info.channels) + std::size_t(c)];
            mono[i] = sum / float(info.channels);
        }
        resampler.add(mono.data(), std::size_t(frames), samples);
    }
    resampler.finish(samples);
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

// SPDX-License-Identifier: GPL-3.0-or-later
#include "flac_encoder.h"

#include "speech_error.h"

#include <FLAC/stream_encoder.h>
#include <memory>

namespace tolmerin {

namespace {

struct EncoderDeleter
{
    void operator()(FLAC__StreamEncoder* encoder) const { FLAC__stream_encoder_delete(encoder); }
};

FLAC__StreamEncoderWriteStatus append(const FLAC__StreamEncoder*, const FLAC__byte buffer[],
    size_t bytes, uint32_t, uint32_t, void* out)
{
    static_cast<std::string*>(out)->append(reinterpret_cast<const char*>(buffer), bytes);
    return FLAC__STREAM_ENCODER_WRITE_STATUS_OK;
}

[[noreturn]] void fail(const char* what)
{
    throw SpeechError(
        SpeechError::Kind::Other, std::string("cannot encode the phrase as FLAC: ") + what);
}

} // namespace

std::string encode_flac(const Clip& clip)
{
    const std::unique_ptr<FLAC__StreamEncoder, EncoderDeleter> encoder(FLAC__stream_encoder_new());
    if (!encoder)
        fail("no encoder");
    FLAC__stream_encoder_set_channels(encoder.get(), 1);
    FLAC__stream_encoder_set_bits_per_sample(encoder.get(), 16);
    FLAC__stream_encoder_set_sample_rate(encoder.get(), kSampleRate);
    FLAC__stream_encoder_set_total_samples_estimate(encoder.get(), clip.size());
    std::string flac;
    if (FLAC__stream_encoder_init_stream(encoder.get(), append, nullptr, nullptr, nullptr, &flac)
        != FLAC__STREAM_ENCODER_INIT_STATUS_OK)
        fail("the encoder did not start");
    std::vector<FLAC__int32> samples(clip.begin(), clip.end());
    if (!samples.empty()
        && !FLAC__stream_encoder_process_interleaved(
            encoder.get(), samples.data(), unsigned(samples.size())))
        fail(FLAC__stream_encoder_get_resolved_state_string(encoder.get()));
    if (!FLAC__stream_encoder_finish(encoder.get()))
        fail(FLAC__stream_encoder_get_resolved_state_string(encoder.get()));
    return flac;
}

} // namespace tolmerin

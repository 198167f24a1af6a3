// SPDX-License-Identifier: GPL-3.0-or-later
#include "microphone_source.h"

#include "speech_error.h"

#include <portaudio.h>

namespace tolmerin {

namespace {

[[noreturn]] void fail(const char* what, PaError error)
{
    throw SpeechError(SpeechError::Kind::Other, std::string(what) + ": " + Pa_GetErrorText(error));
}

class MicrophoneSource : public AudioSource
{
public:
    MicrophoneSource()
    {
        if (const PaError error = Pa_Initialize(); error != paNoError)
            fail("cannot start the audio system", error);
        const PaError error
            = Pa_OpenDefaultStream(&stream_, 1, 0, paInt16, kSampleRate, 480, nullptr, nullptr);
        if (error == paNoError) {
            if (const PaError started = Pa_StartStream(stream_); started == paNoError)
                return;
            Pa_CloseStream(stream_);
        }
        Pa_Terminate();
        fail("cannot open the default audio input", error);
    }
    ~MicrophoneSource() override
    {
        Pa_StopStream(stream_);
        Pa_CloseStream(stream_);
        Pa_Terminate();
    }
    MicrophoneSource(const MicrophoneSource&) = delete;
    MicrophoneSource& operator=(const MicrophoneSource&) = delete;

    std::size_t read(std::int16_t* samples, std::size_t count) override
    {
        const PaError error = Pa_ReadStream(stream_, samples, static_cast<unsigned long>(count));
        // An overflow only means samples were dropped; the stream goes on.
        if (error != paNoError && error != paInputOverflowed)
            fail("cannot read the audio input", error);
        return count;
    }

private:
    PaStream* stream_ = nullptr;
};

} // namespace

std::unique_ptr<AudioSource> open_default_microphone()
{
    return std::make_unique<MicrophoneSource>();
}

} // namespace tolmerin

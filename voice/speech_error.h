// SPDX-License-Identifier: GPL-3.0-or-later
// The failures of the speech client, told apart as the worker needs them.
#pragma once

#include <stdexcept>
#include <string>

namespace tolmerin {

class SpeechError : public std::runtime_error
{
public:
    enum class Kind
    {
        WaitTimeout, // nobody began to speak in time
        Unintelligible, // the service heard no words
        RequestFailed, // the service could not be reached or refused
        EndOfAudio, // a recording has no more to give
        Abandoned, // the worker is being destroyed
        Other,
    };

    SpeechError(Kind kind, const std::string& message)
        : std::runtime_error(message)
        , kind_(kind)
    { }
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
// A file the command line writes. A regular file, or a name where nothing stands yet, is written
// under a temporary beside it and put in place only when complete, so that a run that fails or is
// stopped leaves whatever stood there untouched; a symbolic link is followed to the file it names.
// Anything else (a device, a pipe, a socket) is written directly, as a shell's ">" would. Windows
// writes every output through a temporary renamed over the name.
#pragma once

#include <cstdio>
#include <string>

namespace tolmerin {

class OutputFile
{
public:
    explicit OutputFile(std::string path);
    ~OutputFile(); // a temporary never committed is removed
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Where to write; null when the file cannot be made (see error()).
    std::FILE* stream() const { return stream_; }
    // Closes the file and puts it in place; false, with error() set, when that fails.
    bool commit();
    // Whether anything was written yet.
    bool written() const;
    // Why the file cannot be made or put in place: the path and the system's reason.
    const std::string& error() const { return error_; }

private:
    void fail(const std::string& reason);

    std::string path_; // as given, for messages
    std::string target_; // the file the temporary replaces; empty when written directly
    std::string temporary_; // the temporary's name; empty while it has none
    std::FILE* stream_ = nullptr;
    std::string error_;
};

// "-", which names standard output where an output file is asked for.
inline bool is_standard_output(const std::string& name)
{
    return name == "-";
}

} // namespace tolmerin

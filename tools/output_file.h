// A file the command line writes: written under a temporary name beside its place and put in
// place only when complete, so that a run that fails leaves whatever stood there untouched.
#pragma once

#include <cstdio>
#include <string>

namespace tolmerin {

class OutputFile
{
public:
    explicit OutputFile(std::string path);
    ~OutputFile(); // a file never committed is removed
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
    std::string path_;
    std::string temporary_;
    std::FILE* stream_ = nullptr;
    std::string error_;
};

} // namespace tolmerin

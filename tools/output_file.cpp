#include "output_file.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace tolmerin {

OutputFile::OutputFile(std::string path)
    : path_(std::move(path))
    , temporary_(path_ + ".tolmerin-" + std::to_string(QCoreApplication::applicationPid()))
{
    stream_ = std::fopen(temporary_.c_str(), "wb");
    if (stream_ == nullptr)
        error_ = "cannot write \"" + path_ + "\": " + std::strerror(errno);
}

OutputFile::~OutputFile()
{
    if (stream_ != nullptr) {
        std::fclose(stream_);
        std::remove(temporary_.c_str());
    }
}

bool OutputFile::written() const
{
    return stream_ != nullptr && std::ftell(stream_) > 0;
}

bool OutputFile::commit()
{
    if (stream_ == nullptr)
        return false;
    const bool closed = std::fclose(stream_) == 0;
    stream_ = nullptr;
    std::error_code renamed;
    if (closed)
        std::filesystem::rename(temporary_, path_, renamed);
    if (closed && !renamed)
        return true;
    error_ = "cannot write \"" + path_
        + "\": " + (closed ? renamed.message() : std::string(std::strerror(errno)));
    std::remove(temporary_.c_str());
    return false;
}

} // namespace tolmerin

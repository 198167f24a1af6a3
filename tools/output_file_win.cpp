// SPDX-License-Identifier: GPL-3.0-or-later
// The output file on Windows: a named temporary beside the file, renamed over it when complete.
#include "output_file.h"
#include "utf8_names.h"

#include <QCoreApplication>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace tolmerin {

namespace {

void remove_file(const std::string& name)
{
    std::error_code ignored;
    std::filesystem::remove(std::filesystem::u8path(name), ignored);
}

} // namespace

OutputFile::OutputFile(std::string path)
    : path_(std::move(path))
    , target_(path_)
    , temporary_(path_ + ".tolmerin-" + std::to_string(QCoreApplication::applicationPid()))
{
    stream_ = open_utf8_file(temporary_, "wb");
    if (stream_ == nullptr)
        fail(std::strerror(errno));
}

OutputFile::~OutputFile()
{
    if (stream_ != nullptr) {
        std::fclose(stream_);
        remove_file(temporary_);
    }
}

bool OutputFile::commit()
{
    if (stream_ == nullptr)
        return false;
    const bool closed = std::fclose(stream_) == 0;
    const std::string close_error = closed ? std::string() : std::strerror(errno);
    stream_ = nullptr;
    std::error_code renamed;
    if (closed)
        std::filesystem::rename(
            std::filesystem::u8path(temporary_), std::filesystem::u8path(target_), renamed);
    if (closed && !renamed)
        return true;
    fail(closed ? renamed.message() : close_error);
    remove_file(temporary_);
    return false;
}

} // namespace tolmerin

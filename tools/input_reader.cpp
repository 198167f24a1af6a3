// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_reader.h"

#include "input_files.h"
#include "utf8.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

namespace tolmerin {

namespace {

// The bytes of an open stream; nullopt when reading fails, with the system's reason in reason.
std::optional<std::string> read_all(std::FILE* stream, std::string& reason)
{
    std::string bytes;
    char buffer[1 << 16];
    std::size_t count = 0;
    while ((count = std::fread(buffer, 1, sizeof buffer, stream)) > 0)
        bytes.append(buffer, count);
    if (std::ferror(stream)) {
        reason = std::strerror(errno);
        return std::nullopt;
    }
    return bytes;
}

std::variant<std::u32string, InputError> decode(const std::string& bytes, const std::string& where)
{
    DecodedText decoded = decode_utf8(bytes);
    if (decoded.error)
        return InputError {
            where + ": not valid UTF-8 at byte " + std::to_string(decoded.error->byte_offset)};
    return std::move(decoded.text);
}

std::variant<std::u32string, InputError> read_stream(std::FILE* stream, const std::string& where)
{
    std::string reason;
    const std::optional<std::string> bytes = read_all(stream, reason);
    if (!bytes)
        return InputError {"cannot read " + where + ": " + reason};
    return decode(*bytes, where);
}

} // namespace

std::variant<std::u32string, InputError> read_utf8_input(const std::vector<std::string>& files)
{
    if (files.empty())
        return read_stream(stdin, "standard input");
    std::u32string text;
    for (const std::string& name : files) {
        const InputFile file = open_input(name);
        if (!file) {
            const std::string reason = std::strerror(errno);
            return InputError {"cannot open " + input_name(name) + ": " + reason};
        }
        auto part = read_stream(file.get(), input_name(name));
        if (auto* error = std::get_if<InputError>(&part))
            return *error;
        text += std::get<std::u32string>(part);
    }
    return text;
}

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the whole input of a command-line tool: the named files in order ("-" for standard
// input), or standard input when none is named, decoded from UTF-8. A file that cannot be read or
// is not valid UTF-8 gives a one-line error.
#pragma once

#include <string>
#include <variant>
#include <vector>

namespace tolmerin {

struct InputError
{
    std::string message;
};

std::variant<std::u32string, InputError> read_utf8_input(const std::vector<std::string>& files);

} // namespace tolmerin

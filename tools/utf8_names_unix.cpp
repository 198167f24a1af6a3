// SPDX-License-Identifier: GPL-3.0-or-later
// A Unix name is bytes, handed on as they are.
#include "utf8_names.h"

namespace tolmerin {

std::vector<std::string> command_line_arguments(int argc, char** argv)
{
    return std::vector<std::string>(argv + 1, argv + argc);
}

std::FILE* open_utf8_file(const std::string& name, const char* mode)
{
    return std::fopen(name.c_str(), mode);
}

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
// Names as the command line holds them: in UTF-8, on every system. Where the system's own
// narrow names are in another encoding (Windows' ANSI code page), these go through its wide ones.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace tolmerin {

// The program's arguments after its own name. On Windows the QCoreApplication must exist.
std::vector<std::string> command_line_arguments(int argc, char** argv);

// std::fopen of the file named name.
std::FILE* open_utf8_file(const std::string& name, const char* mode);

} // namespace tolmerin

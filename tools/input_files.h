// SPDX-License-Identifier: GPL-3.0-or-later
// The input files of a command line, "-" standing for standard input as it does everywhere.
#pragma once

#include "name_text.h"
#include "utf8_names.h"

#include <cstdio>
#include <memory>
#include <string>

namespace tolmerin {

struct InputCloser
{
    void operator()(std::FILE* file) const
    {
        if (file != stdin)
            std::fclose(file);
    }
};

using InputFile = std::unique_ptr<std::FILE, InputCloser>;

inline bool is_standard_input(const std::string& name)
{
    return name == "-";
}

// name opened for reading in binary, standard input for "-"; null, with errno set, on failure.
inline InputFile open_input(const std::string& name)
{
    return InputFile(is_standard_input(name) ? stdin : open_utf8_file(name, "rb"));
}

// name as messages give it: "standard input", else quoted.
inline std::string input_name(const std::string& name)
{
    return is_standard_input(name) ? std::string("standard input") : quoted_utf8(name);
}

} // namespace tolmerin

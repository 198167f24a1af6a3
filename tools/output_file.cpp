// SPDX-License-Identifier: GPL-3.0-or-later
// What the output file does alike on every system.
#include "output_file.h"

#include "name_text.h"

namespace tolmerin {

bool OutputFile::written() const
{
    return stream_ != nullptr && std::ftell(stream_) > 0;
}

void OutputFile::fail(const std::string& reason)
{
    error_ = "cannot write " + quoted_utf8(path_) + ": " + reason;
}

} // namespace tolmerin

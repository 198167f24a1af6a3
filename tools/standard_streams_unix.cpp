// SPDX-License-Identifier: GPL-3.0-or-later
// Streams are bytes already on Unix.
#include "standard_streams.h"

#include <unistd.h>

namespace tolmerin {

void use_binary_standard_streams() { }

bool is_terminal(std::FILE* stream)
{
    return isatty(fileno(stream)) != 0;
}

} // namespace tolmerin

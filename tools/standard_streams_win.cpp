// SPDX-License-Identifier: GPL-3.0-or-later
// The C runtime opens the standard streams in text mode on Windows.
#include "standard_streams.h"

#include <fcntl.h>
#include <initializer_list>
#include <io.h>

namespace tolmerin {

void use_binary_standard_streams()
{
    for (std::FILE* stream : {stdin, stdout, stderr})
        _setmode(_fileno(stream), _O_BINARY);
}

bool is_terminal(std::FILE* stream)
{
    return _isatty(_fileno(stream)) != 0;
}

} // namespace tolmerin

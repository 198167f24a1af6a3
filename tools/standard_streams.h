// SPDX-License-Identifier: GPL-3.0-or-later
// The standard streams as the converter needs them: bytes in and out unchanged, and whether a
// person watches one.
#pragma once

#include <cstdio>

namespace tolmerin {

// Makes stdin, stdout and stderr pass every byte unchanged (Windows' text mode would turn "\n"
// into "\r\n" on the way out and drop "\r" and stop at ^Z on the way in). Call it before any I/O.
void use_binary_standard_streams();

// True when stream is a terminal (a console on Windows).
bool is_terminal(std::FILE* stream);

} // namespace tolmerin

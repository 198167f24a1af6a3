// SPDX-License-Identifier: GPL-3.0-or-later
// Counts the bytes that operator new hands out, so benchmarks can report memory per input unit.
#pragma once

#include <cstddef>

std::size_t allocated_bytes();

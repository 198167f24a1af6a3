// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzzers share: the bytes as text, and a file holding them for readers that take a path.
#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>

namespace tolmerin::fuzz {

// The bytes read as UTF-8, as the program reads any text it is handed; bad sequences become
// U+FFFD.
QString text_of(const std::uint8_t* data, std::size_t size);

// A file in this process's own temporary folder, named name, holding the bytes; written afresh at
// each call. The folder goes when the process ends.
QString file_of(const std::uint8_t* data, std::size_t size, const QString& name);

} // namespace tolmerin::fuzz

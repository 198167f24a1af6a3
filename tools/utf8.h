// SPDX-License-Identifier: GPL-3.0-or-later
// Strict UTF-8 decoding and encoding for the command-line tools. Decoding refuses overlong forms,
// surrogates, code points past U+10FFFF and cut sequences, and says at which byte it stopped.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tolmerin {

struct Utf8Error
{
    std::size_t byte_offset; // of the first byte of the sequence that is not valid
};

struct DecodedText
{
    std::u32string text;
    std::optional<Utf8Error> error;
};

DecodedText decode_utf8(std::string_view bytes);
std::string encode_utf8(std::u32string_view text);

// For input that arrives in blocks: decodes bytes onto the end of text and returns how many bytes
// it used. It stops short of a sequence that the end of bytes cuts, which the next block may
// complete, and at the first sequence that is not valid, whose offset goes to error.
std::size_t append_decoded_utf8(
    std::string_view bytes, std::u32string& text, std::optional<Utf8Error>& error);

// Encodes text onto the end of bytes.
void append_encoded_utf8(std::u32string_view text, std::string& bytes);

} // namespace tolmerin

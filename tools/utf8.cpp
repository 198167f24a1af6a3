// SPDX-License-Identifier: GPL-3.0-or-later
#include "utf8.h"

#include <cstdint>
#include <cstring>

namespace tolmerin {

namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

bool is_continuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length a lead byte announces, 0 for a byte that cannot lead.
std::size_t sequence_length(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 0;
}

// The code point of a complete sequence of the given length, or nothing when it is not valid.
std::optional<char32_t> decode_sequence(const unsigned char* s, std::size_t length)
{
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    static constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t c = s[0] & kLeadBits[length];
    for (std::size_t k = 1; k < length; ++k) {
        if (!is_continuation(s[k]))
            return std::nullopt;
        c = (c << 6) | (s[k] & 0x3F);
    }
    if (c < kSmallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    return c;
}

} // namespace

std::size_t append_decoded_utf8(
    std::string_view bytes, std::u32string& text, std::optional<Utf8Error>& error)
{
    const auto* const begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = begin + bytes.size();
    const std::size_t old_size = text.size();
    // Every code point begins with a byte that is no continuation byte; the text is cut to size at
    // the end. Counting first keeps a block of Gurmukhi from growing the text by four bytes a byte.
    std::size_t leads = 0;
    for (const unsigned char* s = begin; s < end; ++s)
        leads += !is_continuation(*s);
    text.resize(old_size + leads);
    char32_t* out = text.data() + old_size;
    const unsigned char* s = begin;
    while (s < end) {
        // Eight ASCII bytes at a time, the usual case of legacy-encoded text.
        std::uint64_t word = 0;
        if (end - s >= 8 && (std::memcpy(&word, s, 8), (word & kHighBits) == 0)) {
            for (int k = 0; k < 8; ++k)
                out[k] = s[k];
            out += 8;
            s += 8;
            continue;
        }
        const unsigned char lead = *s;
        if (lead < 0x80) {
            *out++ = lead;
            ++s;
            continue;
        }
        // Three bytes, as every Gurmukhi letter takes: a word's run of them checked and decoded
        // without the tests above.
        const unsigned char* const run = s;
        while (end - s >= 3 && (s[0] & 0xF0) == 0xE0 && is_continuation(s[1])
            && is_continuation(s[2])) {
            const char32_t c = (char32_t(s[0] & 0x0F) << 12) | (char32_t(s[1] & 0x3F) << 6)
                | char32_t(s[2] & 0x3F);
            if (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))
                break;
            *out++ = c;
            s += 3;
        }
        if (s != run)
            continue;
        const std::size_t length = sequence_length(lead);
        const auto available = std::size_t(end - s);
        if (length != 0 && available < length) {
            // Cut by the end of the block: leave it if what there is could still begin a sequence.
            bool may_complete = true;
            for (std::size_t k = 1; k < available; ++k)
                may_complete = may_complete && is_continuation(s[k]);
            if (may_complete)
                break;
        }
        const std::optional<char32_t> c
            = length != 0 && available >= length ? decode_sequence(s, length) : std::nullopt;
        if (!c) {
            error = Utf8Error {std::size_t(s - begin)};
            break;
        }
        *out++ = *c;
        s += length;
    }
    text.resize(std::size_t(out - text.data()));
    return std::size_t(s - begin);
}

DecodedText decode_utf8(std::string_view bytes)
{
    DecodedText decoded;
    const std::size_t used = append_decoded_utf8(bytes, decoded.text, decoded.error);
    if (!decoded.error && used != bytes.size())
        decoded.error = Utf8Error {used};
    return decoded;
}

void append_encoded_utf8(std::u32string_view text, std::string& bytes)
{
    // Sized exactly first, so that long-lived buffers hold no slack.
    std::size_t size = 0;
    for (const char32_t c : text)
        size += 1 + (c >= 0x80) + (c >= 0x800) + (c >= 0x10000);
    const std::size_t old_size = bytes.size();
    bytes.resize(old_size + size);
    auto* out = reinterpret_cast<unsigned char*>(bytes.data() + old_size);
    for (const char32_t c : text) {
        if (c < 0x80) {
            *out++ = static_cast<unsigned char>(c);
        } else if (c < 0x800) {
            out[0] = static_cast<unsigned char>(0xC0 | (c >> 6));
            out[1] = static_cast<unsigned char>(0x80 | (c & 0x3F));
            out += 2;
        } else if (c < 0x10000) {
            out[0] = static_cast<unsigned char>(0xE0 | (c >> 12));
            out[1] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
            out[2] = static_cast<unsigned char>(0x80 | (c & 0x3F));
            out += 3;
        } else {
            out[0] = static_cast<unsigned char>(0xF0 | (c >> 18));
            out[1] = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
            out[2] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
            out[3] = static_cast<unsigned char>(0x80 | (c & 0x3F));
            out += 4;
        }
    }
}

std::string encode_utf8(std::u32string_view text)
{
    std::string bytes;
    append_encoded_utf8(text, bytes);
    return bytes;
}

} // namespace tolmerin

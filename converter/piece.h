// SPDX-License-Identifier: GPL-3.0-or-later
// A short string of one to four code points: a key or a value of a mapper, or one piece of
// converted output. Held inline, so building and comparing pieces never allocates.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tolmerin {

class Piece
{
public:
    static constexpr std::size_t kCapacity = 4;

    constexpr Piece() = default;
    constexpr void push_back(char32_t c)
    {
        if (size_ == kCapacity)
            throw std::length_error("a piece holds at most four code points");
        code_points_[size_++] = c;
    }

    constexpr std::size_t size() const { return size_; }
    constexpr std::u32string_view view() const { return {code_points_.data(), size_}; }
    constexpr char32_t front() const { return code_points_[0]; }

    // Every code point of a piece from the encoding tables lies in 1..0xFFFF, so four 16-bit lanes
    // identify it; the empty lanes of a shorter piece stay 0.
    constexpr std::uint64_t packed() const
    {
        std::uint64_t key = 0;
        for (std::size_t i = 0; i < size_; ++i)
            key |= std::uint64_t {code_points_[i]} << (16 * i);
        return key;
    }

    // The piece whose packed() is key.
    static constexpr Piece from_packed(std::uint64_t key)
    {
        Piece piece;
        for (; key != 0; key >>= 16)
            piece.push_back(static_cast<char32_t>(key & 0xFFFF));
        return piece;
    }

    constexpr bool operator==(const Piece& other) const { return view() == other.view(); }
    constexpr bool operator!=(const Piece& other) const { return !(*this == other); }

private:
    std::array<char32_t, kCapacity> code_points_ {};
    std::uint8_t size_ = 0;
};

// True when c can stand in a packed key.
constexpr bool packable(char32_t c)
{
    return c >= 1 && c <= 0xFFFF;
}

} // namespace tolmerin

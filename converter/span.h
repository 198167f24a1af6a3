// SPDX-License-Identifier: GPL-3.0-or-later
// A read-only view of a contiguous sequence, for the C++17 build that lacks std::span.
#pragma once

#include <array>
#include <cstddef>

namespace tolmerin {

template <class T> class Span
{
public:
    constexpr Span() = default;
    constexpr Span(const T* first, std::size_t count)
        : data_(first)
        , size_(count)
    { }
    template <std::size_t N>
    constexpr Span(const T (&elements)[N])
        : Span(elements, N)
    { }
    template <std::size_t N>
    constexpr Span(const std::array<T, N>& elements)
        : Span(elements.data(), N)
    { }

    constexpr const T* begin() const { return data_; }
    constexpr const T* end() const { return data_ + size_; }
    constexpr std::size_t size() const { return size_; }
    constexpr const T& operator[](std::size_t i) const { return data_[i]; }

private:
    const T* data_ = nullptr;
    std::size_t size_ = 0;
};

} // namespace tolmerin

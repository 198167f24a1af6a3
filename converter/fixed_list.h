// SPDX-License-Identifier: GPL-3.0-or-later
// A list of at most N elements held inline, usable in constant expressions.
// Filling it past N is a programming error and fails at compile time in a constant expression.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>

namespace tolmerin {

template <class T, std::size_t N> class FixedList
{
public:
    constexpr FixedList() = default;
    constexpr FixedList(std::initializer_list<T> elements)
    {
        for (const T& element : elements)
            push_back(element);
    }

    constexpr void push_back(const T& element)
    {
        if (count_ == N)
            throw std::length_error("FixedList is full");
        items_[count_++] = element;
    }

    constexpr std::size_t size() const { return count_; }
    constexpr bool empty() const { return count_ == 0; }
    constexpr const T& operator[](std::size_t i) const { return items_[i]; }
    constexpr const T* begin() const { return items_.data(); }
    constexpr const T* end() const { return items_.data() + count_; }

    constexpr bool operator==(const FixedList& other) const
    {
        if (count_ != other.count_)
            return false;
        for (std::size_t i = 0; i < count_; ++i) {
            if (!(items_[i] == other.items_[i]))
                return false;
        }
        return true;
    }

private:
    std::array<T, N> items_ {};
    std::uint8_t count_ = 0;
};

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
// A small open-addressing hash map from packed keys (see Piece::packed) to values. Its capacity is
// fixed, far above the number of keys any pair of encodings produces; inserting past it is a
// programming error. Keys are never removed.
#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <utility>

namespace tolmerin {

template <class Value, std::size_t kBuckets = 512> class PackedKeyMap
{
    static_assert((kBuckets & (kBuckets - 1)) == 0, "bucket count must be a power of two");

public:
    // The value stored under key, or nullptr.
    const Value* find(std::uint64_t key) const
    {
        for (std::size_t i = bucket_of(key);; i = (i + 1) & (kBuckets - 1)) {
            if (keys_[i] == key)
                return &values_[i];
            if (keys_[i] == kEmpty)
                return nullptr;
        }
    }

    // Stores value under key unless the key is there already.
    void try_insert(std::uint64_t key, const Value& value) { insert(key, value, false); }
    void insert_or_assign(std::uint64_t key, const Value& value) { insert(key, value, true); }

    std::size_t size() const { return size_; }

    // Calls visit(key, value) for every entry, in no particular order.
    template <class Visitor> void for_each(Visitor&& visit) const
    {
        for (std::size_t i = 0; i < kBuckets; ++i) {
            if (keys_[i] != kEmpty)
                visit(keys_[i], values_[i]);
        }
    }

private:
    static constexpr std::uint64_t kEmpty = 0; // no key packs to 0: keys are never empty

    static constexpr int log2(std::size_t power_of_two)
    {
        int bits = 0;
        while (power_of_two > 1) {
            power_of_two >>= 1;
            ++bits;
        }
        return bits;
    }

    static std::size_t bucket_of(std::uint64_t key)
    {
        constexpr int kShift = 64 - log2(kBuckets);
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> kShift);
    }

    void insert(std::uint64_t key, const Value& value, bool replace)
    {
        for (std::size_t i = bucket_of(key);; i = (i + 1) & (kBuckets - 1)) {
            if (keys_[i] == key) {
                if (replace)
                    values_[i] = value;
                return;
            }
            if (keys_[i] == kEmpty) {
                if (2 * (size_ + 1) > kBuckets)
                    throw std::length_error("PackedKeyMap is full");
                keys_[i] = key;
                values_[i] = value;
                ++size_;
                return;
            }
        }
    }

    std::array<std::uint64_t, kBuckets> keys_ {};
    std::array<Value, kBuckets> values_ {};
    std::size_t size_ = 0;
};

} // namespace tolmerin

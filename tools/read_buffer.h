// SPDX-License-Identifier: GPL-3.0-or-later
// Bytes read from an input. Unlike a string it grows without first filling the room that the read
// then overwrites, which would cost as much as the read itself.
#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

namespace tolmerin {

class ReadBuffer
{
public:
    ReadBuffer() = default;
    explicit ReadBuffer(std::size_t capacity) { reserve(capacity); }

    std::string_view view() const { return {data_.get(), size_}; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    // Room for count more bytes at the end, to be filled and then kept with commit.
    char* room(std::size_t count)
    {
        if (size_ + count > capacity_)
            reserve(std::max(size_ + count, 2 * capacity_));
        return data_.get() + size_;
    }
    void commit(std::size_t count) { size_ += count; }

    void append(std::string_view bytes)
    {
        std::memcpy(room(bytes.size()), bytes.data(), bytes.size());
        commit(bytes.size());
    }

    // Keeps the first size bytes.
    void truncate(std::size_t size) { size_ = std::min(size, size_); }

private:
    void reserve(std::size_t capacity)
    {
        std::unique_ptr<char[]> grown(new char[capacity]);
        if (size_ != 0)
            std::memcpy(grown.get(), data_.get(), size_);
        data_ = std::move(grown);
        capacity_ = capacity;
    }

    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

} // namespace tolmerin

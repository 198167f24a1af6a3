// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-16 written into a QString that grows as needed: what the normalizer writes into. A writer
// claims room for the most it may write, writes through the pointer, and commits where it ended.
#pragma once

#include "canonical_data.h"

#include <QString>
#include <algorithm>
#include <unicode/utf16.h>

namespace tolmerin {

class Utf16Sink
{
public:
    explicit Utf16Sink(int expected)
        : text_(std::max(expected, 16), Qt::Uninitialized)
        , begin_(reinterpret_cast<char16_t*>(text_.data()))
        , capacity_(std::size_t(text_.size()))
    { }

    char16_t* claim(std::size_t most)
    {
        if (used_ + most > capacity_) {
            capacity_ = std::max(2 * capacity_, used_ + most);
            text_.resize(int(capacity_));
            begin_ = reinterpret_cast<char16_t*>(text_.data());
        }
        return begin_ + used_;
    }

    void commit(const char16_t* end) { used_ = std::size_t(end - begin_); }

    void append(const char16_t* begin, const char16_t* end)
    {
        commit(std::copy(begin, end, claim(std::size_t(end - begin))));
    }

    // The code points of packed parts; a lone surrogate stays as it came.
    void append(const canonical::Packed* begin, const canonical::Packed* end)
    {
        char16_t* out = claim(2 * std::size_t(end - begin));
        for (const canonical::Packed* part = begin; part != end; ++part)
            out = put(canonical::code_point(*part), out);
        commit(out);
    }

    // c, count times.
    void append(char32_t c, std::size_t count)
    {
        if (c <= 0xFFFF) {
            commit(std::fill_n(claim(count), count, char16_t(c)));
            return;
        }
        char16_t* out = claim(2 * count);
        for (std::size_t i = 0; i < count; ++i)
            out = put(c, out);
        commit(out);
    }

    static char16_t* put(char32_t c, char16_t* out)
    {
        if (c > 0xFFFF) {
            *out++ = char16_t(U16_LEAD(c));
            *out++ = char16_t(U16_TRAIL(c));
        } else {
            *out++ = char16_t(c);
        }
        return out;
    }

    QString finished() &&
    {
        text_.truncate(int(used_));
        return std::move(text_);
    }

private:
    QString text_;
    char16_t* begin_;
    std::size_t capacity_;
    std::size_t used_ = 0;
};

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
// NFC written into any sink, the same as ICU's, in time linear in the text however its marks are
// ordered. ICU's quick check passes over what is in NFC already; each stretch that is not goes
// through the textbook NFC (decompose, put each run of marks in canonical order, compose) with a
// table read per code point. A sink takes UTF-16 copied as it stands, append(begin, end), code
// points, append(parts, parts_end), and one code point count times, append(c, count).
#pragma once

#include "canonical_data.h"

#include <algorithm>
#include <array>
#include <unicode/utf16.h>
#include <vector>

namespace tolmerin::canonical {

// Takes a canonical decomposition part by part and writes its composition. It holds one segment
// (a starter and the marks after it) until the next starter shows whether the two may join.
// Marks are kept in order by insertion while few; a long run of them goes into one list per
// combining class, as runs of one mark repeated, which orders it by counting and holds a text of
// a mark or two repeated in a few words.
template <class Sink> class Composer
{
public:
    Composer(const CanonicalData& data, Sink& out)
        : data_(data)
        , out_(out)
    { }

    void add(Packed part)
    {
        const unsigned part_class = combining_class(part);
        if (part_class != 0) {
            add_mark(part, part_class);
            return;
        }
        if (held_ != 0 || long_run_) {
            // Most often nothing in the segment can change, and it is written as it stands.
            if (long_run_ || out_of_order_ || combines_forward(segment_[0])) {
                compose_segment();
                // A starter joins the one before it only when nothing stands between them.
                if (held_ == 1 && !long_run_ && starts_with_starter() && joins(segment_[0], part)) {
                    if (const Packed composite = composite_of(segment_[0], part)) {
                        segment_[0] = composite;
                        return;
                    }
                }
            }
            flush();
        }
        segment_[held_++] = part;
    }

    void finish()
    {
        if (held_ == 0 && !long_run_)
            return;
        compose_segment();
        flush();
    }

private:
    // The longest run of marks kept in order by insertion.
    static constexpr std::size_t kLongestShortRun = 32;

    struct Repeated
    {
        Packed mark;
        std::uint32_t count; // a QString holds fewer code points than this counts
    };

    bool starts_with_starter() const { return combining_class(segment_[0]) == 0; }

    static bool joins(Packed first, Packed second)
    {
        return combines_forward(first) && combines_backward(second);
    }

    Packed composite_of(Packed first, Packed second) const
    {
        return data_.composite(code_point(first), code_point(second));
    }

    void add_mark(Packed mark, unsigned mark_class)
    {
        if (long_run_) {
            add_to_class(mark, mark_class);
            return;
        }
        out_of_order_ = out_of_order_ || mark_class < last_class_;
        last_class_ = mark_class;
        segment_[held_++] = mark;
        if (held_ < segment_.size())
            return;
        long_run_ = true;
        const std::size_t first_mark = starts_with_starter() ? 1 : 0;
        for (std::size_t i = first_mark; i < held_; ++i)
            add_to_class(segment_[i], combining_class(segment_[i]));
        held_ = first_mark;
    }

    void add_to_class(Packed mark, unsigned mark_class)
    {
        std::vector<Repeated>& runs = by_class_[mark_class];
        if (runs.empty())
            classes_used_.push_back(mark_class);
        if (!runs.empty() && runs.back().mark == mark)
            ++runs.back().count;
        else
            runs.push_back({mark, 1});
    }

    // Orders the segment's marks, then joins each to the starter when no mark kept between them
    // has a class as high as its own.
    void compose_segment()
    {
        last_class_ = 0;
        if (long_run_) {
            compose_long_run();
            return;
        }
        const bool has_starter = starts_with_starter();
        if (out_of_order_)
            put_in_canonical_order(has_starter ? 1 : 0);
        out_of_order_ = false;
        if (!has_starter || held_ < 2 || !combines_forward(segment_[0]))
            return;
        std::size_t kept = 1;
        unsigned kept_class = 0;
        for (std::size_t i = 1; i < held_; ++i) {
            const Packed mark = segment_[i];
            const unsigned mark_class = combining_class(mark);
            if (kept_class < mark_class && joins(segment_[0], mark)) {
                if (const Packed composite = composite_of(segment_[0], mark)) {
                    segment_[0] = composite;
                    continue;
                }
            }
            kept_class = mark_class;
            segment_[kept++] = mark;
        }
        held_ = kept;
    }

    // Stably sorts the held marks from first on by class, by insertion.
    void put_in_canonical_order(std::size_t first)
    {
        for (std::size_t i = first + 1; i < held_; ++i) {
            const Packed mark = segment_[i];
            std::size_t j = i;
            for (; j > first && combining_class(segment_[j - 1]) > combining_class(mark); --j)
                segment_[j] = segment_[j - 1];
            segment_[j] = mark;
        }
    }

    // In class order, a mark is blocked from the starter once a mark of its own class is kept.
    void compose_long_run()
    {
        std::sort(classes_used_.begin(), classes_used_.end());
        if (held_ == 0)
            return;
        Packed& starter = segment_[0];
        bool any_kept = false;
        for (const unsigned mark_class : classes_used_) {
            for (Repeated& run : by_class_[mark_class]) {
                while (run.count > 0 && joins(starter, run.mark)) {
                    const Packed composite = composite_of(starter, run.mark);
                    if (composite == 0)
                        break;
                    starter = composite;
                    --run.count;
                }
                if (run.count > 0) {
                    any_kept = true;
                    break;
                }
            }
        }
        if (!any_kept)
            clear_long_run();
    }

    void clear_long_run()
    {
        for (const unsigned mark_class : classes_used_)
            by_class_[mark_class].clear();
        classes_used_.clear();
        long_run_ = false;
    }

    void flush()
    {
        out_.append(segment_.data(), segment_.data() + held_);
        held_ = 0;
        last_class_ = 0;
        if (!long_run_)
            return;
        for (const unsigned mark_class : classes_used_)
            for (const Repeated& run : by_class_[mark_class])
                if (run.count > 0)
                    out_.append(code_point(run.mark), run.count);
        clear_long_run();
    }

    const CanonicalData& data_;
    Sink& out_;
    // The starter, if any, then while the run is short its marks.
    std::array<Packed, kLongestShortRun + 1> segment_;
    std::size_t held_ = 0;
    std::array<std::vector<Repeated>, 256> by_class_;
    std::vector<unsigned> classes_used_;
    unsigned last_class_ = 0;
    bool out_of_order_ = false;
    bool long_run_ = false;
};

// Writes the NFC of text into out.
template <class Sink> void normalize(const char16_t* units, int length, Sink& out)
{
    const CanonicalData& data = CanonicalData::instance();
    const auto code_point_at = [&](int at) {
        UChar32 c;
        U16_GET(units, 0, at, length, c);
        return char32_t(c);
    };
    CodePointTable table(data);
    Composer<Sink> composer(data, out);
    for (int done = 0; done < length;) {
        const int normalized = done + data.normalized_prefix(units + done, length - done);
        if (normalized == length) {
            out.append(units + done, units + length);
            break;
        }
        // The stretch to compose begins at the last code point whose NFC reaches no further back
        // (ICU's span ends at one in practice, but promises only that it is normalized) and ends
        // before the next one that nothing changes or joins.
        int start = normalized;
        while (start > done && !table.lookup(code_point_at(start)).has_boundary_before())
            U16_BACK_1(units, 0, start);
        out.append(units + done, units + start);
        // One code point of lookahead: a plain one before one that starts closed is written
        // as it decomposes, past the composer.
        int i = start;
        int next = i;
        UChar32 c;
        U16_NEXT(units, next, length, c);
        Lookup current = table.lookup(char32_t(c));
        for (;;) {
            int after = next;
            if (after < length)
                U16_NEXT(units, after, length, c);
            // Past the end a space stands in: like the end, it starts closed and ends the stretch.
            const Lookup following = table.lookup(after > next ? char32_t(c) : U' ');
            if (current.plain() && following.starts_closed()) {
                composer.finish();
                out.append(current.begin(), current.end());
            } else {
                for (const Packed* part = current.begin(); part != current.end(); ++part)
                    composer.add(*part);
            }
            i = next;
            if (following.inert())
                break;
            current = following;
            next = after;
        }
        composer.finish();
        done = i;
    }
}

} // namespace tolmerin::canonical

// SPDX-License-Identifier: GPL-3.0-or-later
#include "string_conversion.h"

#include "matcher.h"

#include <algorithm>
#include <vector>

namespace tolmerin {

namespace {

// Where each output code point came from; a conversion that does not ask keeps nothing.
struct NoOrigins
{
    void reserve(std::size_t) { }
    void append(std::size_t, std::size_t) { }
    void insert_at(std::size_t, std::size_t, std::size_t) { }
    void defer(std::size_t, std::size_t) { }
    void settle(std::size_t) { }
};

struct KeptOrigins
{
    std::vector<std::size_t>& origins;
    std::vector<std::size_t> deferred {};

    void reserve(std::size_t size) { origins.reserve(size); }
    void append(std::size_t count, std::size_t origin)
    {
        origins.insert(origins.end(), count, origin);
    }
    void insert_at(std::size_t at, std::size_t count, std::size_t origin)
    {
        origins.insert(origins.begin() + std::ptrdiff_t(at), count, origin);
    }
    void defer(std::size_t count, std::size_t origin)
    {
        deferred.insert(deferred.end(), count, origin);
    }
    void settle(std::size_t at)
    {
        origins.insert(origins.begin() + std::ptrdiff_t(at), deferred.begin(), deferred.end());
        deferred.clear();
    }
};

// True when text[position] converts alone; not so for the last character, which append_alone_run
// leaves too.
bool converts_alone_at(
    const Matcher& matcher, const char32_t* text, std::size_t position, std::size_t n)
{
    return position + 1 < n
        && matcher.converts_alone(matcher.entry(text[position]), text[position + 1]);
}

// The converted text as it grows, piece by piece. It remembers where the last piece that is not a
// move-across piece begins, the anchor: that is where a move-left character goes. Move-left
// characters wait in `deferred_` until the anchor moves on and then go in all at once, so a long
// run of them before one anchor costs no more than appending; every piece is moved at most once.
// The text is written through a pointer into room made ahead, since a string's own appending
// costs more than the conversion of a character.
template <class Origins> class OutputPieces
{
public:
    // storage: a string whose memory the text reuses, for converting many pieces in a row.
    OutputPieces(std::u32string storage, std::size_t expected_size, Origins origins)
        : text_(std::move(storage))
        , origins_(std::move(origins))
    {
        make_room(expected_size);
        origins_.reserve(expected_size);
    }

    bool empty() const { return size_ == 0; }

    // Appends text[position] when it converts alone, and says whether it did.
    bool append_alone(
        const Matcher& matcher, const char32_t* text, std::size_t position, std::size_t n)
    {
        if (!converts_alone_at(matcher, text, position, n))
            return false;
        settle();
        anchor_ = size_;
        make_room(1);
        data_[size_++] = Matcher::alone_value(matcher.entry(text[position]));
        origins_.append(1, position);
        return true;
    }

    // The characters of text from position on that convert alone (Matcher::converts_alone),
    // appended while no character is held, with the signs among them that move alone, left or
    // right; returns the position of the first that does neither. The text's last character is left
    // to the caller, since whether it converts alone depends on there being no character after it.
    std::size_t append_alone_run(
        const Matcher& matcher, const char32_t* text, std::size_t position, std::size_t n)
    {
        // Settling before a run that may turn out empty changes nothing: the waiting characters
        // go in before the same anchor whenever they go in.
        settle();
        make_room(n - position);
        const std::size_t first = size_;
        std::size_t size = size_;
        for (; position + 1 < n; ++position) {
            const std::uint32_t entry = matcher.entry(text[position]);
            if (matcher.converts_alone(entry, text[position + 1])) {
                data_[size++] = Matcher::alone_value(entry);
                origins_.append(1, position);
            } else if (Matcher::moves_left_alone(entry) && size != first) {
                // The code point the run wrote last is the anchor, and nothing waits: the sign
                // goes in before it, as insert_char_on_left would put it.
                data_[size] = data_[size - 1];
                data_[size - 1] = Matcher::alone_value(entry);
                origins_.insert_at(size - 1, 1, position);
                ++size;
            } else if (position + 3 < n && matcher.moves_right_alone(entry, text[position + 1])
                && matcher.converts_alone(matcher.entry(text[position + 1]), text[position + 2])
                && matcher.converts_alone(matcher.entry(text[position + 2]), text[position + 3])) {
                // The rules for a held sign, shortened: it goes after the character that
                // follows it, which the next one releases it after.
                data_[size++] = Matcher::alone_value(matcher.entry(text[position + 1]));
                origins_.append(1, position + 1);
                data_[size++] = Matcher::alone_value(entry);
                origins_.append(1, position);
                data_[size++] = Matcher::alone_value(matcher.entry(text[position + 2]));
                origins_.append(1, position + 2);
                position += 2;
            } else {
                break;
            }
        }
        if (size != first)
            anchor_ = size - 1;
        size_ = size;
        return position;
    }

    void append(std::u32string_view piece, std::uint8_t roles, std::size_t origin)
    {
        if ((roles & kMoveAcross) == 0) {
            settle();
            anchor_ = size_;
        }
        make_room(piece.size());
        for (const char32_t c : piece)
            data_[size_++] = c;
        origins_.append(piece.size(), origin);
    }

    // Puts piece directly before the last piece that is not a move-across piece, or first when
    // every piece is one.
    void insert_char_on_left(std::u32string_view piece, std::uint8_t roles, std::size_t origin)
    {
        if (anchor_ == kNone) {
            // Only move-across pieces so far, few in any real text: the piece goes first.
            insert_at(0, piece);
            origins_.insert_at(0, piece.size(), origin);
            if ((roles & kMoveAcross) == 0)
                anchor_ = 0;
        } else if (deferred_.empty() && size_ - anchor_ <= kShortCluster) {
            // Nothing waits and little follows the anchor, as after nearly every consonant: the
            // piece goes in at once, where settling would put it.
            insert_at(anchor_, piece);
            origins_.insert_at(anchor_, piece.size(), origin);
            anchor_ += piece.size();
        } else {
            deferred_.append(piece);
            origins_.defer(piece.size(), origin);
        }
    }

    std::u32string take()
    {
        settle();
        text_.resize(size_);
        return std::move(text_);
    }

private:
    static constexpr std::size_t kNone = std::u32string::npos;
    static constexpr std::size_t kShortCluster = 8; // code points moved to insert one at once

    // Room for count more code points. The string is only ever lengthened, so memory reused from
    // a text of about the same size is not filled again.
    void make_room(std::size_t count)
    {
        if (size_ + count <= text_.size())
            return;
        text_.resize(std::max(size_ + count, 2 * text_.size()));
        data_ = text_.data();
    }

    void insert_at(std::size_t at, std::u32string_view piece)
    {
        // What moves is mostly one consonant cluster: a loop costs less than a call to memmove.
        make_room(piece.size());
        for (std::size_t i = size_; i-- > at;)
            data_[i + piece.size()] = data_[i];
        std::copy(piece.begin(), piece.end(), data_ + at);
        size_ += piece.size();
    }

    // The deferred move-left characters go in before the anchor, in their order.
    void settle()
    {
        if (deferred_.empty())
            return;
        insert_at(anchor_, deferred_);
        origins_.settle(anchor_);
        anchor_ += deferred_.size();
        deferred_.clear();
    }

    std::u32string text_; // its first size_ code points are the text; the rest is room
    char32_t* data_ = text_.data();
    std::size_t size_ = 0;
    std::u32string deferred_;
    Origins origins_;
    std::size_t anchor_ = kNone;
};

struct HeldCharacter
{
    Piece piece; // empty: nothing is held
    std::uint8_t roles = 0;
    std::size_t origin = 0;

    explicit operator bool() const { return piece.size() != 0; }
};

template <class Origins>
std::u32string convert_pieces(const Matcher& matcher, std::u32string_view string_to_convert,
    Origins origins, std::u32string storage = {})
{
    const std::size_t n = string_to_convert.size();
    OutputPieces<Origins> output(std::move(storage), n + n / 4 + 8, origins);

    // charToAddOnRight: a move-right character waiting for the end of its cluster.
    HeldCharacter charToAddOnRight;
    bool charToMoveRightIndex = false; // the first piece after the held character is placed
    const char32_t* const text = string_to_convert.data();
    for (std::size_t position = 0; position < n;) {
        // A held sign is nearly always followed by two characters that convert alone, a
        // consonant and what comes after it: the rules below, shortened for them.
        if (charToAddOnRight && !charToMoveRightIndex
            && output.append_alone(matcher, text, position, n)) {
            charToMoveRightIndex = true;
            ++position;
        }
        if (charToAddOnRight && charToMoveRightIndex
            && converts_alone_at(matcher, text, position, n)) {
            output.append(
                charToAddOnRight.piece.view(), charToAddOnRight.roles, charToAddOnRight.origin);
            charToAddOnRight = {};
            charToMoveRightIndex = false;
        }
        // Most of a text is runs of characters that convert alone, which need no more than
        // their entries.
        if (!charToAddOnRight) {
            position = output.append_alone_run(matcher, text, position, n);
            if (position == n)
                break;
        }
        const std::size_t origin = position;
        const Match m = matcher.match(matcher.entry(text[position]), text + position, n - position);
        position += m.width;

        if (charToAddOnRight) {
            if (!charToMoveRightIndex) {
                charToMoveRightIndex = true;
                output.append(m.piece.view(), m.roles, origin);
            } else if (m.roles & kMoveAcross) {
                output.append(m.piece.view(), m.roles, origin);
            } else {
                output.append(
                    charToAddOnRight.piece.view(), charToAddOnRight.roles, charToAddOnRight.origin);
                charToMoveRightIndex = false;
                if (m.roles & kMoveRight) {
                    charToAddOnRight = HeldCharacter {m.piece, m.roles, origin};
                } else {
                    output.append(m.piece.view(), m.roles, origin);
                    charToAddOnRight = {};
                }
            }
        } else if (m.roles & kMoveRight) {
            charToAddOnRight = HeldCharacter {m.piece, m.roles, origin};
        } else if ((m.roles & kMoveLeft) && !output.empty()) {
            output.insert_char_on_left(m.piece.view(), m.roles, origin);
        } else {
            output.append(m.piece.view(), m.roles, origin);
        }
    }
    if (charToAddOnRight)
        output.append(
            charToAddOnRight.piece.view(), charToAddOnRight.roles, charToAddOnRight.origin);
    return output.take();
}

} // namespace

std::u32string convert_string_using_mapper(
    const MapperConfig& mapper_config, std::u32string_view string_to_convert)
{
    return convert_pieces(Matcher(mapper_config), string_to_convert, NoOrigins {});
}

std::u32string convert_string_using_mapper(const MapperConfig& mapper_config,
    std::u32string_view string_to_convert, std::vector<std::size_t>& origins)
{
    origins.clear();
    return convert_pieces(Matcher(mapper_config), string_to_convert, KeptOrigins {origins});
}

void convert_string_using_matcher(
    const Matcher& matcher, std::u32string_view string_to_convert, std::u32string& converted)
{
    converted = convert_pieces(matcher, string_to_convert, NoOrigins {}, std::move(converted));
}

std::u32string convert_string_using_matcher(const Matcher& matcher,
    std::u32string_view string_to_convert, std::vector<std::size_t>& origins)
{
    origins.clear();
    return convert_pieces(matcher, string_to_convert, KeptOrigins {origins});
}

} // namespace tolmerin

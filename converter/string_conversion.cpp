#include "string_conversion.h"

#include "matcher.h"

#include <vector>

namespace tolmerin {

namespace {

// Where each output code point came from; a conversion that does not ask keeps nothing.
struct NoOrigins
{
    void reserve(std::size_t) { }
    void append(std::size_t, std::size_t) { }
    void insert_front(std::size_t, std::size_t) { }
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
    void insert_front(std::size_t count, std::size_t origin)
    {
        origins.insert(origins.begin(), count, origin);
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

// The converted text as it grows, piece by piece. It remembers where the last piece that is not a
// move-across piece begins, the anchor: that is where a move-left character goes. Move-left
// characters wait in `deferred_` until the anchor moves on and then go in all at once, so a long
// run of them before one anchor costs no more than appending; every piece is moved at most once.
template <class Origins> class OutputPieces
{
public:
    // storage: a string whose memory the text reuses, for converting many pieces in a row.
    OutputPieces(std::u32string storage, std::size_t expected_size, Origins origins)
        : text_(std::move(storage))
        , origins_(std::move(origins))
    {
        text_.clear();
        text_.reserve(expected_size);
        origins_.reserve(expected_size);
    }

    bool empty() const { return text_.empty(); }

    // A piece of one code point that is no move-across piece.
    void append_code(char32_t c, std::size_t origin)
    {
        settle();
        anchor_ = text_.size();
        text_.push_back(c);
        origins_.append(1, origin);
    }

    void append(std::u32string_view piece, std::uint8_t roles, std::size_t origin)
    {
        if ((roles & kMoveAcross) == 0) {
            settle();
            anchor_ = text_.size();
        }
        text_.append(piece);
        origins_.append(piece.size(), origin);
    }

    // Puts piece directly before the last piece that is not a move-across piece, or first when
    // every piece is one.
    void insert_char_on_left(std::u32string_view piece, std::uint8_t roles, std::size_t origin)
    {
        if (anchor_ != kNone) {
            deferred_.append(piece);
            origins_.defer(piece.size(), origin);
            return;
        }
        // Only move-across pieces so far, few in any real text: the piece goes first.
        text_.insert(0, piece);
        origins_.insert_front(piece.size(), origin);
        if ((roles & kMoveAcross) == 0)
            anchor_ = 0;
    }

    std::u32string take()
    {
        settle();
        return std::move(text_);
    }

private:
    static constexpr std::size_t kNone = std::u32string::npos;

    // The deferred move-left characters go in before the anchor, in their order.
    void settle()
    {
        if (deferred_.empty())
            return;
        text_.insert(anchor_, deferred_);
        origins_.settle(anchor_);
        anchor_ += deferred_.size();
        deferred_.clear();
    }

    std::u32string text_;
    std::u32string deferred_;
    Origins origins_;
    std::size_t anchor_ = kNone;
};

struct HeldCharacter
{
    std::u32string_view piece; // empty: nothing is held
    std::uint8_t roles = 0;
    std::size_t origin = 0;

    explicit operator bool() const { return !piece.empty(); }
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
        const std::size_t origin = position;
        const std::uint32_t entry = matcher.entry(text[position]);
        if (Matcher::is_direct(entry)) {
            // One code point with no role, the common case: the rules below, shortened.
            ++position;
            if (charToAddOnRight && charToMoveRightIndex) {
                output.append(
                    charToAddOnRight.piece, charToAddOnRight.roles, charToAddOnRight.origin);
                charToAddOnRight = {};
                charToMoveRightIndex = false;
            } else if (charToAddOnRight) {
                charToMoveRightIndex = true;
            }
            output.append_code(static_cast<char32_t>(entry), origin);
            continue;
        }
        const Match m = matcher.match_indirect(entry, text + position, n - position);
        position += m.width;

        if (charToAddOnRight) {
            if (!charToMoveRightIndex) {
                charToMoveRightIndex = true;
                output.append(m.piece, m.roles, origin);
            } else if (m.roles & kMoveAcross) {
                output.append(m.piece, m.roles, origin);
            } else {
                output.append(
                    charToAddOnRight.piece, charToAddOnRight.roles, charToAddOnRight.origin);
                charToMoveRightIndex = false;
                if (m.roles & kMoveRight) {
                    charToAddOnRight = HeldCharacter {m.piece, m.roles, origin};
                } else {
                    output.append(m.piece, m.roles, origin);
                    charToAddOnRight = {};
                }
            }
        } else if (m.roles & kMoveRight) {
            charToAddOnRight = HeldCharacter {m.piece, m.roles, origin};
        } else if ((m.roles & kMoveLeft) && !output.empty()) {
            output.insert_char_on_left(m.piece, m.roles, origin);
        } else {
            output.append(m.piece, m.roles, origin);
        }
    }
    if (charToAddOnRight)
        output.append(charToAddOnRight.piece, charToAddOnRight.roles, charToAddOnRight.origin);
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

#include "string_conversion.h"

#include "matcher.h"

namespace tolmerin {

namespace {

// The converted text as it grows, piece by piece. It remembers where the last piece that is not a
// move-across piece begins: that is where a move-left character goes.
class OutputPieces
{
public:
    explicit OutputPieces(std::size_t expected_size) { text_.reserve(expected_size); }

    bool empty() const { return text_.empty(); }

    void append(std::u32string_view piece, std::uint8_t roles)
    {
        if ((roles & kMoveAcross) == 0)
            anchor_ = text_.size();
        if (piece.size() == 1)
            text_.push_back(piece[0]);
        else
            text_.append(piece);
    }

    // Puts piece directly before the last piece that is not a move-across piece, or first when
    // every piece is one.
    void insert_char_on_left(std::u32string_view piece, std::uint8_t roles)
    {
        if (anchor_ == kNone) {
            text_.insert(0, piece);
            if ((roles & kMoveAcross) == 0)
                anchor_ = 0;
        } else {
            text_.insert(anchor_, piece);
            anchor_ += piece.size();
        }
    }

    std::u32string take() { return std::move(text_); }

private:
    static constexpr std::size_t kNone = std::u32string::npos;
    std::u32string text_;
    std::size_t anchor_ = kNone;
};

struct HeldCharacter
{
    std::u32string_view piece; // empty: nothing is held
    std::uint8_t roles = 0;

    explicit operator bool() const { return !piece.empty(); }
};

} // namespace

std::u32string convert_string_using_mapper(
    const MapperConfig& mapper_config, std::u32string_view string_to_convert)
{
    const Matcher matcher(mapper_config);
    const std::size_t n = string_to_convert.size();
    OutputPieces output(n + n / 4 + 8);

    // charToAddOnRight: a move-right character waiting for the end of its cluster.
    HeldCharacter charToAddOnRight;
    bool charToMoveRightIndex = false; // the first piece after the held character is placed
    for (std::size_t position = 0; position < n;) {
        const Match m = matcher.match(string_to_convert.data() + position, n - position);
        position += m.width;

        if (charToAddOnRight) {
            if (!charToMoveRightIndex) {
                charToMoveRightIndex = true;
                output.append(m.piece, m.roles);
            } else if (m.roles & kMoveAcross) {
                output.append(m.piece, m.roles);
            } else {
                output.append(charToAddOnRight.piece, charToAddOnRight.roles);
                charToMoveRightIndex = false;
                if (m.roles & kMoveRight) {
                    charToAddOnRight = HeldCharacter {m.piece, m.roles};
                } else {
                    output.append(m.piece, m.roles);
                    charToAddOnRight = {};
                }
            }
        } else if (m.roles & kMoveRight) {
            charToAddOnRight = HeldCharacter {m.piece, m.roles};
        } else if ((m.roles & kMoveLeft) && !output.empty()) {
            output.insert_char_on_left(m.piece, m.roles);
        } else {
            output.append(m.piece, m.roles);
        }
    }
    if (charToAddOnRight)
        output.append(charToAddOnRight.piece, charToAddOnRight.roles);
    return output.take();
}

} // namespace tolmerin

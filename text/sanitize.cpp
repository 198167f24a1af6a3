#include "sanitize.h"

#include "canonical_composer.h"
#include "utf16_sink.h"

#include <algorithm>
#include <iterator>

namespace tolmerin {

namespace {

// Invisible or non-breaking characters that stand between words like a space.
constexpr char16_t kSpaceLikeCharacters[] = {
    u'\u200D', // ZERO WIDTH JOINER
    u'\u200C', // ZERO WIDTH NON-JOINER
    u'\u200B', // ZERO WIDTH SPACE
    u'\u2060', // WORD JOINER
    u'\u00A0', // NO-BREAK SPACE
    u'\uFEFF', // ZERO WIDTH NO-BREAK SPACE
    u'\u00AD', // SOFT HYPHEN
};

bool is_whitespace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20) || c == 0x85 || c == 0xA0
        || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F
        || c == 0x205F || c == 0x3000;
}

// Most text, Gurmukhi and Latin letters among it, lies in the gaps between separators.
constexpr bool between_separators(char32_t c)
{
    return (c > 0x20 && c < 0x85) || (c > 0xAD && c < 0x2000 && c != 0x1680)
        || (c > 0x2060 && c != 0x3000 && c != 0xFEFF);
}

bool is_separator(char32_t c)
{
    return !between_separators(c) && separates_words(c);
}

// Writes the NFC text it is given with each run of separators as one space, none at either end.
class WordJoiningSink
{
public:
    explicit WordJoiningSink(int expected)
        : out_(expected)
    { }

    // Every separator lies in the BMP, so walking UTF-16 units never splits one.
    void append(const char16_t* begin, const char16_t* end)
    {
        char16_t* out = out_.claim(std::size_t(end - begin) + 1);
        for (const char16_t* unit = begin; unit != end; ++unit)
            out = put(*unit, out);
        out_.commit(out);
    }

    void append(const canonical::Packed* begin, const canonical::Packed* end)
    {
        char16_t* out = out_.claim(2 * std::size_t(end - begin) + 1);
        for (const canonical::Packed* part = begin; part != end; ++part)
            out = put(canonical::code_point(*part), out);
        out_.commit(out);
    }

    void append(char32_t c, std::size_t count)
    {
        if (is_separator(c)) {
            pending_space_ = wrote_any_;
            return;
        }
        if (pending_space_) {
            out_.append(u' ', 1);
            pending_space_ = false;
        }
        out_.append(c, count);
        wrote_any_ = true;
    }

    QString finished() && { return std::move(out_).finished(); }

private:
    char16_t* put(char32_t c, char16_t* out)
    {
        if (is_separator(c)) {
            pending_space_ = wrote_any_;
            return out;
        }
        if (pending_space_) {
            *out++ = u' ';
            pending_space_ = false;
        }
        wrote_any_ = true;
        return Utf16Sink::put(c, out);
    }

    Utf16Sink out_;
    bool pending_space_ = false;
    bool wrote_any_ = false;
};

} // namespace

bool separates_words(char32_t c)
{
    if (between_separators(c))
        return false;
    return is_whitespace(c)
        || std::find(std::begin(kSpaceLikeCharacters), std::end(kSpaceLikeCharacters), c)
        != std::end(kSpaceLikeCharacters);
}

QString sanitize_unicode(const QString& s)
{
    if (s.isEmpty())
        return s;
    WordJoiningSink out(s.size());
    canonical::normalize(reinterpret_cast<const char16_t*>(s.utf16()), s.size(), out);
    return std::move(out).finished();
}

} // namespace tolmerin

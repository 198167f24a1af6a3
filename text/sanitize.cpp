// SPDX-License-Identifier: GPL-3.0-or-later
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

bool is_line_break(char32_t c)
{
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

enum class Lines
{
    Joined, // every separator is a space
    Kept, // line breaks stay, a blank line at most between lines
};

// Writes the NFC text it is given with each run of separators as one space, or as one or two line
// feeds when it holds line breaks and lines are kept; none at either end.
class WordJoiningSink
{
public:
    WordJoiningSink(int expected, Lines lines)
        : out_(expected)
        , keep_lines_(lines == Lines::Kept)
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
            for (std::size_t i = 0; i < count; ++i)
                separator(c);
            return;
        }
        write_pending([this](char16_t unit) { out_.append(unit, 1); });
        out_.append(c, count);
    }

    QString finished() && { return std::move(out_).finished(); }

private:
    char16_t* put(char32_t c, char16_t* out)
    {
        if (is_separator(c)) {
            separator(c);
            return out;
        }
        write_pending([&out](char16_t unit) { *out++ = unit; });
        return Utf16Sink::put(c, out);
    }

    void separator(char32_t c)
    {
        if (!wrote_any_)
            return;
        pending_space_ = true;
        if (keep_lines_ && is_line_break(c)) {
            // CR LF is one break.
            if (!(c == U'\n' && after_carriage_return_))
                ++pending_breaks_;
        }
        after_carriage_return_ = c == U'\r';
    }

    // The space or line feeds the separators before a word come to, before the word.
    template <class Write> void write_pending(Write write)
    {
        if (pending_breaks_ > 0) {
            for (int i = 0; i < std::min(pending_breaks_, 2); ++i)
                write(u'\n');
        } else if (pending_space_) {
            write(u' ');
        }
        pending_space_ = false;
        pending_breaks_ = 0;
        after_carriage_return_ = false;
        wrote_any_ = true;
    }

    Utf16Sink out_;
    const bool keep_lines_;
    bool pending_space_ = false;
    int pending_breaks_ = 0;
    bool after_carriage_return_ = false;
    bool wrote_any_ = false;
};

QString sanitized(const QString& s, Lines lines)
{
    if (s.isEmpty())
        return s;
    WordJoiningSink out(s.size(), lines);
    canonical::normalize(reinterpret_cast<const char16_t*>(s.utf16()), s.size(), out);
    return std::move(out).finished();
}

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
    return sanitized(s, Lines::Joined);
}

QString sanitize_unicode_lines(const QString& s)
{
    return sanitized(s, Lines::Kept);
}

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
#include "mixed_text.h"

#include "gurmukhi_block.h"

#include <QChar>
#include <algorithm>
#include <registry.h>

namespace tolmerin {

namespace {

using Kind = CharacterKind;

constexpr char32_t kDanda = 0x0964;
constexpr char32_t kDoubleDanda = 0x0965;

bool contains(const std::vector<char32_t>& sorted, char32_t c)
{
    return std::binary_search(sorted.begin(), sorted.end(), c);
}

// A run of neutral characters goes with the Gurmukhi on either side of it; between kept text, or
// beside kept text at an end, it is kept too. A text of nothing else is Gurmukhi.
bool neutral_run_is_gurmukhi(const Kind* before, const Kind* after)
{
    if (before == nullptr && after == nullptr)
        return true;
    return (before != nullptr && *before == Kind::Gurmukhi)
        || (after != nullptr && *after == Kind::Gurmukhi);
}

bool is_ascii_digit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

// Part of a number as it is written: its digits, and the signs between them ("25/12/2026",
// "10:30", "1,250.00").
bool in_number(char32_t c)
{
    return is_ascii_digit(c) || (c < 0x80 && !QChar::isSpace(c) && !QChar::isLetter(c));
}

// A number holding a sign the target draws as a Gurmukhi glyph is kept whole: its digits would
// otherwise go with the Gurmukhi around it, in another face than its signs.
void keep_numbers_whole(std::u32string_view text, std::vector<Kind>& kinds)
{
    for (std::size_t begin = 0; begin < text.size();) {
        if (!in_number(text[begin])) {
            ++begin;
            continue;
        }
        std::size_t end = begin;
        bool digit = false;
        bool kept = false;
        for (; end < text.size() && in_number(text[end]); ++end) {
            digit = digit || is_ascii_digit(text[end]);
            kept = kept || kinds[end] == Kind::Kept;
        }
        if (digit && kept)
            std::fill(kinds.begin() + std::ptrdiff_t(begin), kinds.begin() + std::ptrdiff_t(end),
                Kind::Kept);
        begin = end;
    }
}

} // namespace

std::vector<char32_t> codes_of(std::string_view encoding)
{
    std::vector<char32_t> codes;
    if (const FontConfig* config = find_font_config(encoding)) {
        for (std::size_t slot = 0; slot < config->characterCodes.length; ++slot) {
            if (config->characterCodes.has_code(slot))
                codes.push_back(config->characterCodes.code(slot));
        }
    }
    std::sort(codes.begin(), codes.end());
    return codes;
}

MixedText::MixedText(std::string_view target)
    : unicode_codes_(codes_of(kUnicodeEncoding))
    , target_codes_(codes_of(target))
{
    for (char32_t c = 0; c < low_kinds_.size(); ++c)
        low_kinds_[c] = classify(c);
}

CharacterKind MixedText::classify(char32_t c) const
{
    if (in_gurmukhi_block(c) || c == kDanda || c == kDoubleDanda)
        return Kind::Gurmukhi;
    if (QChar::isSpace(c) || contains(unicode_codes_, c)) // the tables convert digits, ":", quotes
        return Kind::Neutral;
    if (QChar::isLetterOrNumber(c) || QChar::isMark(c))
        return Kind::Kept;
    // Passed through unchanged: harmless only where the target's font draws it as itself.
    return contains(target_codes_, c) ? Kind::Kept : Kind::Neutral;
}

// Text with nothing to keep is one Gurmukhi stretch: every run of neutral characters in it has
// Gurmukhi beside it, unless it is the whole text and follows kept text. Most text is such, and
// telling it costs a table look-up a character.
bool MixedText::is_one_gurmukhi_stretch(std::u32string_view text, CharacterKind before) const
{
    unsigned seen = 0; // bit k: a character of kind k
    for (const char32_t c : text)
        seen |= 1u << unsigned(kind_of(c));
    const auto has = [seen](Kind kind) { return ((seen >> unsigned(kind)) & 1) != 0; };
    return !has(Kind::Kept) && (has(Kind::Gurmukhi) || before != Kind::Kept);
}

std::vector<TextStretch> MixedText::stretches(std::u32string_view text, CharacterKind before) const
{
    if (!is_one_gurmukhi_stretch(text, before))
        return stretches_by_kind(text, before);
    if (text.empty())
        return {};
    return {{0, text.size(), true}};
}

std::vector<TextStretch> MixedText::stretches_by_kind(
    std::u32string_view text, CharacterKind before) const
{
    std::vector<Kind> kinds(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        kinds[i] = kind_of(text[i]);
        // A combining mark belongs to the letter it sits on.
        if (i > 0 && kinds[i] == Kind::Kept && QChar::isMark(text[i]))
            kinds[i] = kinds[i - 1];
    }
    keep_numbers_whole(text, kinds);
    for (std::size_t i = 0; i < kinds.size();) {
        if (kinds[i] != Kind::Neutral) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < kinds.size() && kinds[end] == Kind::Neutral)
            ++end;
        const Kind* kind_before
            = i > 0 ? &kinds[i - 1] : (before != Kind::Neutral ? &before : nullptr);
        const Kind* after = end < kinds.size() ? &kinds[end] : nullptr;
        const Kind resolved
            = neutral_run_is_gurmukhi(kind_before, after) ? Kind::Gurmukhi : Kind::Kept;
        for (; i < end; ++i)
            kinds[i] = resolved;
    }
    std::vector<TextStretch> stretches;
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const bool gurmukhi = kinds[i] == Kind::Gurmukhi;
        if (stretches.empty() || stretches.back().gurmukhi != gurmukhi)
            stretches.push_back({i, i + 1, gurmukhi});
        else
            stretches.back().end = i + 1;
    }
    return stretches;
}

std::vector<TextStretch> gurmukhi_stretches(std::u32string_view text, std::string_view target)
{
    return MixedText(target).stretches(text);
}

} // namespace tolmerin

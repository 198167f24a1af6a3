// SPDX-License-Identifier: GPL-3.0-or-later
#include "random_text.h"

#include "slot_tables.h"

#include <vector>

namespace tolmerin {

namespace {

// clang-format off
// The last six are the precomposed nukta letters.
const char32_t kConsonants[] = {
    U'ਸ', U'ਹ', U'ਕ', U'ਖ', U'ਗ', U'ਘ', U'ਙ', U'ਚ', U'ਛ', U'ਜ', U'ਝ', U'ਞ', U'ਟ', U'ਠ', U'ਡ', U'ਢ',
    U'ਣ', U'ਤ', U'ਥ', U'ਦ', U'ਧ', U'ਨ', U'ਪ', U'ਫ', U'ਬ', U'ਭ', U'ਮ', U'ਯ', U'ਰ', U'ਲ', U'ਵ', U'ੜ',
    U'\u0A36', U'\u0A59', U'\u0A5A', U'\u0A5B', U'\u0A5E', U'\u0A33',
};
const char32_t kVowelSigns[] = { U'ਾ', U'ਿ', U'ੀ', U'ੁ', U'ੂ', U'ੇ', U'ੈ', U'ੋ', U'ੌ' };
const char32_t kSubjoined[] = { U'ਰ', U'ਹ', U'ਵ', U'ਯ', U'ਚ', U'ਟ', U'ਤ', U'ਨ' };
const char32_t kNasals[] = { U'ਂ', U'ੰ' };
// clang-format on

template <class T, std::size_t N> char32_t pick(std::mt19937& random, const T (&choices)[N])
{
    return choices[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

bool chance(std::mt19937& random, int percent)
{
    return std::uniform_int_distribution<int>(0, 99)(random) < percent;
}

} // namespace

// One to four syllables: an optional addak before a consonant, the consonant, an optional
// subjoined consonant, an optional vowel sign and an optional nasal sign.
//
// Left out: tippi after LA with the vowel sign I (as in ਲਿੰਗ). Legacy text stores that syllable as
// sign, LA, tippi, and LA with tippi is one composition, so the greedy match takes it as one piece
// and the sign comes back after the tippi (ਲੰਿਗ): the algorithm itself loses the order there.
std::u32string random_word(std::mt19937& random)
{
    std::u32string word;
    const int syllables = std::uniform_int_distribution<int>(1, 4)(random);
    for (int i = 0; i < syllables; ++i) {
        if (i > 0 && chance(random, 10))
            word += U'ੱ';
        const char32_t consonant = pick(random, kConsonants);
        word += consonant;
        if (chance(random, 15)) {
            word += U'੍';
            word += pick(random, kSubjoined);
        }
        char32_t vowel_sign = 0;
        if (chance(random, 60)) {
            vowel_sign = pick(random, kVowelSigns);
            word += vowel_sign;
        }
        const char32_t nasal = pick(random, kNasals);
        const bool lost_order = consonant == U'ਲ' && vowel_sign == U'ਿ' && nasal == U'ੰ';
        if (chance(random, 10) && !lost_order)
            word += nasal;
    }
    return word;
}

namespace {

std::size_t below(std::mt19937& random, std::size_t bound)
{
    return std::uniform_int_distribution<std::size_t>(0, bound - 1)(random);
}

// Every code that any slot table holds, once.
const std::vector<char32_t>& table_codes()
{
    static const std::vector<char32_t> codes = [] {
        std::vector<char32_t> all;
        for (const SlotRow& row : slotRows) {
            for (Code code : row.code) {
                if (code > 0)
                    all.push_back(static_cast<char32_t>(code));
            }
        }
        return all;
    }();
    return codes;
}

char32_t table_neighbour(std::mt19937& random)
{
    const int roll = std::uniform_int_distribution<int>(0, 99)(random);
    if (roll == 0)
        return 0;
    if (roll == 1)
        return static_cast<char32_t>(std::uniform_int_distribution<int>(0x10000, 0x10FFFF)(random));
    const std::vector<char32_t>& codes = table_codes();
    const char32_t code = codes[below(random, codes.size())];
    return roll < 70 ? code : code + char32_t(below(random, 5)) - 2;
}

std::u32string gurmukhi_words(std::mt19937& random, std::size_t length)
{
    static constexpr char32_t kSeparators[] = {U' ', U' ', U' ', U'\n', U'।', U',', U'॥'};
    std::u32string text;
    while (text.size() < length) {
        text += random_word(random);
        text += pick(random, kSeparators);
    }
    text.resize(length);
    return text;
}

} // namespace

std::u32string random_text(
    std::mt19937& random, RandomTextKind kind, const CodeArray& codes, std::size_t length)
{
    if (kind == RandomTextKind::GurmukhiWords)
        return gurmukhi_words(random, length);
    std::vector<char32_t> alphabet;
    if (kind == RandomTextKind::EncodingCharacters) {
        for (std::size_t slot = 0; slot < codes.length; ++slot) {
            if (codes.has_code(slot))
                alphabet.push_back(codes.code(slot));
        }
    }
    std::u32string text;
    text.reserve(length);
    for (std::size_t i = 0; i < length; ++i) {
        switch (kind) {
        case RandomTextKind::EncodingCharacters:
            text += chance(random, 10) ? U' ' : alphabet[below(random, alphabet.size())];
            break;
        case RandomTextKind::TableCodePoints:
            text += table_neighbour(random);
            break;
        case RandomTextKind::Latin1:
            text += static_cast<char32_t>(below(random, 256));
            break;
        case RandomTextKind::GurmukhiWords:
            break;
        }
    }
    return text;
}

std::u32string with_random_line_feeds(std::mt19937& random, std::u32string_view text, int spacing)
{
    std::u32string spaced;
    spaced.reserve(text.size() + text.size() / std::size_t(spacing) + 1);
    for (char32_t c : text) {
        if (std::uniform_int_distribution<int>(0, spacing - 1)(random) == 0)
            spaced += U'\n';
        spaced += c;
    }
    return spaced;
}

} // namespace tolmerin

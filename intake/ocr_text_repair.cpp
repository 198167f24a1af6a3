// SPDX-License-Identifier: GPL-3.0-or-later
#include "ocr_text_repair.h"

#include <gurmukhi_block.h>
#include <vector>

namespace tolmerin {

namespace {

constexpr char32_t kNukta = 0x0A3C;
constexpr char32_t kSihari = 0x0A3F;
constexpr char32_t kVirama = 0x0A4D;

constexpr bool is_consonant(char32_t c)
{
    return (c >= 0x0A15 && c <= 0x0A39) || (c >= 0x0A59 && c <= 0x0A5C) || c == 0x0A5E;
}

// The letters that Unicode also gives composed with their nukta: ਲ਼ ਸ਼ ਖ਼ ਗ਼ ਜ਼ ਫ਼.
constexpr bool has_own_nukta(char32_t c)
{
    return c == 0x0A33 || c == 0x0A36 || (c >= 0x0A59 && c <= 0x0A5B) || c == 0x0A5E;
}

// A consonant, or a consonant's nukta: what a sihari may follow. A sihari doubled is no fault of
// order, and is left as it is.
bool carries_sihari(const std::u32string& s, std::size_t i)
{
    return is_consonant(s[i]) || s[i] == kSihari
        || (s[i] == kNukta && i > 0 && is_consonant(s[i - 1]));
}

// The end of the cluster that starts with the consonant at i: its nukta, and each consonant
// joined to it by a virama with its own nukta.
std::size_t cluster_end(const std::u32string& s, std::size_t i)
{
    std::size_t end = i + 1;
    for (;;) {
        if (end < s.size() && s[end] == kNukta)
            ++end;
        if (end + 1 < s.size() && s[end] == kVirama && is_consonant(s[end + 1]))
            end += 2;
        else
            return end;
    }
}

void move_sihari_behind_consonants(std::u32string& s)
{
    for (std::size_t i = 0; i + 1 < s.size(); ++i) {
        if (s[i] != kSihari || (i > 0 && carries_sihari(s, i - 1)) || !is_consonant(s[i + 1]))
            continue;
        const std::size_t end = cluster_end(s, i + 1);
        s.erase(i, 1);
        s.insert(end - 1, 1, kSihari);
        i = end - 1;
    }
}

void move_nukta_to_consonants(std::u32string& s)
{
    for (std::size_t i = 1; i < s.size(); ++i) {
        if (s[i] != kNukta || !is_dependent_sign(s[i - 1]) || s[i - 1] == kNukta)
            continue;
        std::size_t consonant = i - 1;
        while (consonant > 0 && is_dependent_sign(s[consonant]) && s[consonant] != kNukta
            && s[consonant] != kVirama)
            --consonant;
        if (!is_consonant(s[consonant]) || has_own_nukta(s[consonant]))
            continue;
        s.erase(i, 1);
        s.insert(consonant + 1, 1, kNukta);
    }
}

} // namespace

QString with_signs_in_order(const QString& text)
{
    std::u32string s = text.toStdU32String();
    // Nuktas first: one that moves back may leave a sihari before a consonant it had stood apart
    // from.
    move_nukta_to_consonants(s);
    move_sihari_behind_consonants(s);
    return QString::fromStdU32String(s);
}

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
#include "gurmukhi_plausibility.h"

#include "gurmukhi_block.h"

#include <QChar>
#include <string_view>

namespace tolmerin {

namespace {

bool is_consonant(char32_t c)
{
    return (c >= 0x0A15 && c <= 0x0A39) || (c >= 0x0A59 && c <= 0x0A5E);
}

bool is_vowel_sign(char32_t c)
{
    return c >= 0x0A3E && c <= 0x0A4C;
}

// Independent vowels and the two bare vowel carriers.
bool is_vowel_letter(char32_t c)
{
    return (c >= 0x0A05 && c <= 0x0A14) || c == 0x0A72 || c == 0x0A73;
}

// URA and IRI carry vowels: a right conversion joins them with their vowel sign into one
// independent vowel, so one left bare tells of a wrong reading.
bool is_bare_vowel_carrier(char32_t c)
{
    return c == 0x0A72 || c == 0x0A73;
}

// A letter of another script: a legacy character that the conversion left as it was.
bool is_unconverted_letter(char32_t c)
{
    return !in_gurmukhi_block(c) && QChar::isLetter(c);
}

// Characters that prose hardly uses but legacy fonts use for glyphs; left unconverted beside a
// Gurmukhi character, they show that the reading did not know them.
bool is_glyph_character(char32_t c)
{
    constexpr std::u32string_view kGlyphCharacters = U"/\\[]{}|~^`@<>=+_*&#$%";
    if (kGlyphCharacters.find(c) != std::u32string_view::npos)
        return true;
    return c >= 0x80 && c < 0x0900 && (QChar::isPunct(c) || QChar::isSymbol(c));
}

bool is_punctuation(char32_t c)
{
    return c == 0x0964 || c == 0x0965 || QChar::isPunct(c) || QChar::isSymbol(c);
}

bool is_hyphen_or_dash(char32_t c)
{
    return c == U'-' || (c >= 0x2010 && c <= 0x2015);
}

bool is_opening_mark(char32_t c)
{
    constexpr std::u32string_view kOpeningMarks = U"([{\"'\u2018\u201C\u00AB";
    return kOpeningMarks.find(c) != std::u32string_view::npos;
}

// Prose puts punctuation after a word and a space after the punctuation: a mark directly before
// a Gurmukhi character is a legacy glyph left as it was. Hyphens join words, and an opening
// bracket or quote may begin one that does not follow a letter directly.
bool is_misplaced_punctuation(char32_t before_previous, char32_t previous, char32_t c)
{
    if (!in_gurmukhi_block(c) || !is_punctuation(previous) || is_hyphen_or_dash(previous))
        return false;
    return !is_opening_mark(previous) || in_gurmukhi_block(before_previous);
}

// A mark that ends a sentence cannot be followed by another stop.
bool is_doubled_stop(char32_t previous, char32_t c)
{
    constexpr std::u32string_view kSentenceEnds = U"?!\u0964\u0965";
    constexpr std::u32string_view kStops = U".,;:\u0964\u0965";
    return kSentenceEnds.find(previous) != std::u32string_view::npos
        && kStops.find(c) != std::u32string_view::npos;
}

// The letters that take a nukta: SA, KHA, GA, JA, PHA, LA.
bool takes_nukta(char32_t c)
{
    return c == 0x0A38 || c == 0x0A16 || c == 0x0A17 || c == 0x0A1C || c == 0x0A2B || c == 0x0A32;
}

// Impossibilities that the character c brings, given the two before it.
int impossibilities_at(char32_t before_previous, char32_t previous, char32_t c)
{
    int found = 0;
    if (is_dependent_sign(c) && !in_gurmukhi_block(previous))
        ++found; // a sign that begins a word
    else if (is_vowel_sign(c) && (is_vowel_sign(previous) || is_vowel_letter(previous)))
        ++found; // two vowels on one letter
    if (c == 0x0A05 && is_consonant(previous))
        ++found; // the letter A after a consonant that already carries that vowel
    if (previous == 0x0A71 && !is_consonant(c))
        ++found; // addak doubles the consonant after it
    if (is_unconverted_letter(c) || is_bare_vowel_carrier(c))
        ++found;
    if (is_misplaced_punctuation(before_previous, previous, c) || is_doubled_stop(previous, c))
        ++found;
    if (c == 0x0A3C && in_gurmukhi_block(previous) && !takes_nukta(previous))
        ++found;
    if ((is_glyph_character(c) && in_gurmukhi_block(previous))
        || (in_gurmukhi_block(c) && is_glyph_character(previous)))
        ++found;
    return found;
}

} // namespace

Plausibility plausibility(std::u32string_view text)
{
    std::size_t impossibilities = 0;
    std::size_t gurmukhi = 0;
    std::size_t vowels = 0;
    char32_t before_previous = U' ';
    char32_t previous = U' ';
    for (char32_t c : text) {
        impossibilities += std::size_t(impossibilities_at(before_previous, previous, c));
        gurmukhi += in_gurmukhi_block(c) ? 1 : 0;
        vowels += is_vowel_sign(c) || is_vowel_letter(c) ? 1 : 0;
        before_previous = previous;
        previous = c;
    }
    Plausibility result;
    if (!text.empty())
        result.impossibilities = double(impossibilities) / double(text.size());
    if (gurmukhi != 0)
        result.vowel_share = double(vowels) / double(gurmukhi);
    return result;
}

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
#include "sample_text.h"

#include <cstdint>
#include <iterator>

namespace {

// clang-format off
constexpr std::u32string_view kParagraph =
    U"ਅੱਜ ਸਵੇਰੇ ਮੀਂਹ ਪੈ ਰਿਹਾ ਸੀ ਅਤੇ ਸੜਕਾਂ ਉੱਤੇ ਪਾਣੀ ਖੜ੍ਹਾ ਸੀ। "
    U"ਸਕੂਲ ਦੇ ਬੱਚਿਆਂ ਨੇ ਪ੍ਰਿੰਸੀਪਲ ਨੂੰ ਫੁੱਲ ਭੇਟ ਕੀਤੇ, ਤੇ ਪ੍ਰੀਖਿਆ ੧੫ ਮਾਰਚ ੨੦੨੭ ਨੂੰ ਹੋਵੇਗੀ। "
    U"ਕਿਸਾਨਾਂ ਨੇ ਇਸ ਸਾਲ ਕਣਕ ਦੀ ਚੰਗੀ \u0A2B\u0A3Cਸਲ ਵੱਢੀ ਅਤੇ ਮੰਡੀ ਵਿੱਚ ੩੪੦ ਕੁਇੰਟਲ ਵੇਚੀ। "
    U"ਬਾ\u0A1C\u0A3Cਾਰ ਵਿੱਚ ਸਬ\u0A1C\u0A3Cੀਆਂ ਦੇ ਭਾਅ ਬਹੁਤ ਵਧ ਗਏ ਹਨ; ਲੋਕ ਪਰੇਸ਼ਾਨ ਹਨ! "
    U"ਮੈਂ ਕੱਲ੍ਹ \u0A36ਹਿਰ ਜਾ ਕੇ ਕਿਤਾਬਾਂ \u0A59ਰੀਦਾਂਗਾ? ਕ੍ਰਿਪਾ ਕਰਕੇ ਆਪਣਾ ਫ਼ਾਰਮ ਧਿਆਨ ਨਾਲ ਭਰੋ। "
    U"ਪੰਜਾਬੀ ਭਾਸ਼ਾ ਗੁਰਮੁਖੀ ਲਿਪੀ ਵਿੱਚ ਲਿਖੀ ਜਾਂਦੀ ਹੈ, ਅਤੇ ਇਸ ਦੇ ੩੫ ਅੱਖਰ ਹਨ॥\n";
constexpr std::u32string_view kLetterLines =
    U"ਸ੍ਰੀਮਾਨ Harpreet Kaur ਜੀ, ਤੁਹਾਡੀ ਚਿੱਠੀ ਮਿਤੀ 25/12/2026 ਮਿਲੀ।\n"
    U"ਕ੍ਰਿਪਾ ਕਰਕੇ ਆਪਣਾ ਫ਼ਾਰਮ harpreet.kaur@example.com ਉੱਤੇ ਭੇਜੋ, ਹਵਾਲਾ ਨੰਬਰ PB-2026/117।\n"
    U"ਦਫ਼ਤਰ Ludhiana District Office ਵਿੱਚ ਸੋਮਵਾਰ ਨੂੰ ਮੀਟਿੰਗ ਹੋਵੇਗੀ, ਸਮਾਂ 10:30 AM।\n"
    U"ਧੰਨਵਾਦ ਸਹਿਤ, Gurpreet Singh Sandhu, Deputy Director (Admin)\n\n";
// clang-format on

} // namespace

std::u32string sample_punjabi_text(std::size_t code_points)
{
    std::u32string text;
    text.reserve(code_points + kParagraph.size());
    while (text.size() < code_points)
        text += kParagraph;
    text.resize(code_points);
    return text;
}

std::u32string sample_mixed_letter(std::size_t code_points)
{
    std::u32string text;
    text.reserve(code_points + kLetterLines.size() + kParagraph.size());
    while (text.size() < code_points) {
        text += kLetterLines;
        text += kParagraph;
    }
    text.resize(code_points);
    return text;
}

namespace {

// Words of my own choosing, many with the signs the verse collections use most.
// clang-format off
constexpr std::u32string_view kCorpusWords[] = {
    U"ਮਨਿ", U"ਤਨਿ", U"ਹਰਿ", U"ਨਾਮੁ", U"ਸਚੁ", U"ਗੁਰਿ", U"ਪ੍ਰਭੁ", U"ਜਪਿ", U"ਸਿਮਰਿ",
    U"ਸੁਖੁ", U"ਦੁਖੁ", U"ਜੀਉ", U"ਕਰਿ", U"ਸੇਵਾ", U"ਮਿਲਿ", U"ਸੰਗਿ", U"ਪਿਆਰੁ", U"ਦਇਆ",
    U"ਕਿਰਪਾ", U"ਮਾਇਆ", U"ਮੋਹੁ", U"ਤਿਆਗਿ", U"ਬਿਨੁ", U"ਕੋਇ", U"ਨਾਹੀ", U"ਸਭੁ", U"ਕਿਛੁ",
    U"ਜਾਣੈ", U"ਆਪਿ", U"ਰਹਿਆ", U"ਸਮਾਇ", U"ਦਿਨੁ", U"ਰਾਤਿ", U"ਧਿਆਇ", U"ਪਾਇਆ", U"ਭਾਇ",
    U"ਸਬਦਿ", U"ਵੀਚਾਰਿ", U"ਹਿਰਦੈ", U"ਵਸਿਆ", U"ਜਿਨਿ", U"ਤਿਨਿ", U"ਲਾਗਿ", U"ਚਰਣੀ", U"ਸਰਣਿ",
    U"ਤੇਰੀ", U"ਮੇਰਾ", U"ਸੁਆਮੀ", U"ਭਗਤਿ", U"ਕਮਾਇ", U"ਬੂਝੈ", U"ਸੋਈ", U"ਜਨੁ", U"ਨਿਰਮਲੁ",
    U"ਕੰਚਨੁ", U"ਦੇਹ", U"ਪ੍ਰੀਤਿ", U"ਲਗੀ", U"ਥਾਇ", U"ਘਰਿ", U"ਬਾਹਰਿ", U"ਮਹਿ", U"ਅੰਮ੍ਰਿਤੁ",
    U"ਪੀਆ", U"ਤ੍ਰਿਪਤਿ", U"ਅਘਾਇ", U"ਗਾਵਹਿ", U"ਸੁਣਹਿ", U"ਕਹੈ", U"ਨਾਨਕੁ", U"ਸਦਾ", U"ਬਲਿਹਾਰੀ",
    U"ਜਾਉ", U"ਕ੍ਰਿਆ", U"ਸ੍ਰਿਸਟਿ", U"ਉਪਾਇ", U"ਦੂਜਾ", U"ਭਾਉ",
};
// clang-format on
constexpr std::u32string_view kGurmukhiDigits = U"੦੧੨੩੪੫੬੭੮੯";

// A line: four to eight words, a pause mark now and then, and the verse mark with its number.
void append_corpus_line(std::u32string& text, std::uint32_t& state, unsigned verse)
{
    // A small linear congruential generator: the same lines on every machine.
    const auto next = [&state](std::uint32_t below) {
        state = state * 1664525u + 1013904223u;
        return (state >> 16) % below;
    };
    const std::uint32_t words = 4 + next(5);
    for (std::uint32_t w = 0; w < words; ++w) {
        text += kCorpusWords[next(std::size(kCorpusWords))];
        if (w + 1 < words && next(5) == 0)
            text += U';';
        text += U' ';
    }
    text += U"॥";
    for (const char digit : std::to_string(verse))
        text += kGurmukhiDigits[std::size_t(digit - '0')];
    text += U"॥\n";
}

} // namespace

std::u32string sample_corpus_lines(std::size_t code_points)
{
    std::u32string text;
    text.reserve(code_points + 64);
    std::uint32_t state = 1;
    for (unsigned line = 0; text.size() < code_points; ++line)
        append_corpus_line(text, state, line % 40 + 1);
    text.resize(code_points);
    return text;
}

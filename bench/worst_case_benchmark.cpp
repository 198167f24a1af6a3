// SPDX-License-Identifier: GPL-3.0-or-later
// Time per code point of convert_font on texts that stress the reordering and the matcher, at 10 k,
// 100 k and 1 M code points, beside prose of the same length: none should cost much more per code
// point than prose, and none should grow with the length. Target: at 1 M code points, none takes
// more than twice prose's time per code point.
#include "sample_text.h"

#include <benchmark/benchmark.h>
#include <punjabi_font_converter.h>
#include <random>

using namespace tolmerin;

namespace {

std::u32string repeated(std::u32string_view unit, std::size_t code_points)
{
    std::u32string text;
    while (text.size() < code_points)
        text += unit;
    text.resize(code_points);
    return text;
}

std::u32string random_latin1(std::size_t code_points)
{
    std::mt19937 random(1224);
    std::u32string text(code_points, U' ');
    for (char32_t& c : text)
        c = static_cast<char32_t>(std::uniform_int_distribution<int>(0, 255)(random));
    return text;
}

void convert_case(
    benchmark::State& state, std::u32string (*make)(std::size_t), const char* from, const char* to)
{
    const PunjabiFontConverter converter;
    const std::u32string input = make(std::size_t(state.range(0)));
    for (auto _ : state) {
        std::u32string output = converter.convert_font(input, from, to);
        benchmark::DoNotOptimize(output.data());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(input.size()));
}

std::u32string prose(std::size_t n)
{
    return sample_punjabi_text(n);
}
// Subjoined RA then the vowel sign I, again and again: each sign passes every RA before it.
std::u32string move_across_then_sihari(std::size_t n)
{
    return repeated(U"\u0A4D\u0A30\u0A3F", n);
}
std::u32string signs_only(std::size_t n)
{
    return repeated(U"\u0A3E\u0A40\u0A41\u0A42\u0A47\u0A48\u0A4B\u0A4C\u0A02\u0A70\u0A71", n);
}
std::u32string sihari_only(std::size_t n)
{
    return repeated(U"\u0A3F", n);
}
// Legacy vowel signs I, each held for the next and released by it.
std::u32string move_right_only(std::size_t n)
{
    return repeated(U"i", n);
}

} // namespace

#define TOLMERIN_WORST_CASE(name, make, from, to)                                                  \
    BENCHMARK_CAPTURE(convert_case, name, make, from, to)                                          \
        ->Arg(10'000)                                                                              \
        ->Arg(100'000)                                                                             \
        ->Arg(1'000'000)                                                                           \
        ->Unit(benchmark::kMillisecond)

TOLMERIN_WORST_CASE(prose_to_AnmolLipi, prose, "AnmolUni", "AnmolLipi");
TOLMERIN_WORST_CASE(move_across_then_sihari, move_across_then_sihari, "AnmolUni", "AnmolLipi");
TOLMERIN_WORST_CASE(signs_only, signs_only, "AnmolUni", "AnmolLipi");
TOLMERIN_WORST_CASE(sihari_only, sihari_only, "AnmolUni", "AnmolLipi");
TOLMERIN_WORST_CASE(move_right_only, move_right_only, "AnmolLipi", "AnmolUni");
TOLMERIN_WORST_CASE(random_latin1_from_AnmolLipi, random_latin1, "AnmolLipi", "AnmolUni");
TOLMERIN_WORST_CASE(random_latin1_to_AnmolLipi, random_latin1, "AnmolUni", "AnmolLipi");

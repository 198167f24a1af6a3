// SPDX-License-Identifier: GPL-3.0-or-later
// Throughput of convert_font over about 1 MB of Punjabi text in each direction (target: at least
// 250 M code points per second each way, on one core) and over the short verse-like lines of the
// large collections, of the prose converted as many short stretches, as the window and the
// document readers do, and the cost of building one mapper. Reports code points per second and
// bytes allocated per input code point.
#include "allocation_counter.h"
#include "sample_text.h"

#include <benchmark/benchmark.h>
#include <compositions.h>
#include <mapper.h>
#include <punjabi_font_converter.h>
#include <registry.h>

using namespace tolmerin;

namespace {

constexpr std::size_t kTextSize = 1 << 20;

// make: the text, of the given number of code points, in Unicode.
void convert_benchmark(benchmark::State& state, const char* from, const char* to,
    std::u32string (*make)(std::size_t) = sample_punjabi_text)
{
    const PunjabiFontConverter converter;
    std::u32string input = make(std::size_t(state.range(0)));
    if (std::string_view(from) != "AnmolUni")
        input = converter.convert_font(input, "AnmolUni", from);
    std::size_t allocated = 0;
    for (auto _ : state) {
        const std::size_t before = allocated_bytes();
        std::u32string output = converter.convert_font(input, from, to);
        allocated = allocated_bytes() - before;
        benchmark::DoNotOptimize(output.data());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(input.size()));
    state.counters["bytes_per_cp"] = double(allocated) / double(input.size());
}

// The text in stretches of range(0) code points, each converted on its own.
void BM_convert_short_texts(benchmark::State& state)
{
    const PunjabiFontConverter converter;
    const std::u32string input = sample_punjabi_text(kTextSize / 16);
    const auto stretch = std::size_t(state.range(0));
    for (auto _ : state) {
        for (std::size_t begin = 0; begin < input.size(); begin += stretch) {
            std::u32string output = converter.convert_font(
                std::u32string_view(input).substr(begin, stretch), "AnmolUni", "AnmolLipi");
            benchmark::DoNotOptimize(output.data());
        }
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(input.size()));
}

void BM_get_mapper(benchmark::State& state)
{
    const FontConfig& unicode = *find_font_config("AnmolUni");
    const FontConfig& anmol = *find_font_config("AnmolLipi");
    for (auto _ : state) {
        MapperConfig mapper = get_mapper(anmol, unicode, compositions, moveAcrossChaSet);
        benchmark::DoNotOptimize(&mapper);
    }
}

} // namespace

BENCHMARK_CAPTURE(convert_benchmark, Unicode_to_AnmolLipi, "AnmolUni", "AnmolLipi")
    ->Arg(kTextSize)
    ->Arg(kTextSize / 16)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(convert_benchmark, AnmolLipi_to_Unicode, "AnmolLipi", "AnmolUni")
    ->Arg(kTextSize)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(convert_benchmark, Unicode_to_Asees, "AnmolUni", "Asees")
    ->Arg(kTextSize)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(convert_benchmark, Asees_to_Unicode, "Asees", "AnmolUni")
    ->Arg(kTextSize)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    convert_benchmark, corpus_Unicode_to_AnmolLipi, "AnmolUni", "AnmolLipi", sample_corpus_lines)
    ->Arg(kTextSize)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(
    convert_benchmark, corpus_AnmolLipi_to_Unicode, "AnmolLipi", "AnmolUni", sample_corpus_lines)
    ->Arg(kTextSize)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_convert_short_texts)->Arg(20)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_get_mapper)->Unit(benchmark::kMicrosecond);

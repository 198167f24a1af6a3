// SPDX-License-Identifier: GPL-3.0-or-later
// Throughput of each transliteration on the prose fixture, repeated to about a million code
// points (target: at least 100 M code points per second on one core), and of the two ways back.
// Reports code points per second of the Gurmukhi read or written.
#include <QFile>
#include <benchmark/benchmark.h>
#include <transliteration.h>

using namespace tolmerin;

namespace {

constexpr std::size_t kTextSize = 1 << 20;

const std::u32string& prose()
{
    static const std::u32string text = [] {
        QFile file(TOLMERIN_PROSE_FILE);
        if (!file.open(QIODevice::ReadOnly))
            qFatal("cannot read %s", TOLMERIN_PROSE_FILE);
        const std::u32string page = QString::fromUtf8(file.readAll()).toStdU32String();
        std::u32string repeated;
        while (repeated.size() < kTextSize)
            repeated += page;
        return repeated;
    }();
    return text;
}

void BM_transliterate(benchmark::State& state, Script script)
{
    const std::u32string& input = prose();
    for (auto _ : state) {
        std::u32string output = transliterate(input, script);
        benchmark::DoNotOptimize(output.data());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(input.size()));
}

void BM_to_gurmukhi(benchmark::State& state, Script script)
{
    const std::u32string& gurmukhi = prose();
    const std::u32string input = transliterate(gurmukhi, script);
    for (auto _ : state) {
        std::u32string output = to_gurmukhi(input, script);
        benchmark::DoNotOptimize(output.data());
    }
    state.SetItemsProcessed(state.iterations() * std::int64_t(gurmukhi.size()));
}

} // namespace

BENCHMARK_CAPTURE(BM_transliterate, Devanagari, Script::Devanagari)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_transliterate, ISO15919, Script::Iso15919)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_transliterate, Roman, Script::Roman)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_transliterate, Shahmukhi, Script::Shahmukhi)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_to_gurmukhi, Devanagari, Script::Devanagari)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_to_gurmukhi, ISO15919, Script::Iso15919)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();

// SPDX-License-Identifier: GPL-3.0-or-later
// Throughput of sanitize_unicode over the same prose as the converter benchmarks, and over texts
// made to defeat normalization: long runs of combining marks that are out of canonical order,
// letters that decompose (in the BMP and beyond it), jamo that compose, and marks in random order.
// Beside it, Qt's own NFC on the same texts, which the clean-up used before: quadratic, so
// measured on short texts only.
#include "sample_text.h"

#include <benchmark/benchmark.h>
#include <random>
#include <sanitize.h>

namespace {

// The text of code_points made by repeating unit.
QString repeated(std::u16string_view unit, std::int64_t code_points)
{
    QString text;
    text.reserve(int(code_points));
    while (text.size() < code_points)
        text.append(
            QString::fromRawData(reinterpret_cast<const QChar*>(unit.data()), int(unit.size())));
    text.truncate(int(code_points));
    return text;
}

// Every combining mark of the BMP in an order that no run of them keeps.
QString random_marks(std::int64_t code_points)
{
    std::vector<char16_t> marks;
    for (char32_t c = 0x300; c < 0x10000; ++c)
        if (QChar::combiningClass(c) != 0)
            marks.push_back(char16_t(c));
    std::mt19937 random(2026);
    QString text;
    text.reserve(int(code_points));
    while (text.size() < code_points)
        text.append(QChar(marks[random() % marks.size()]));
    return text;
}

void sanitize_benchmark(benchmark::State& state, const QString& input)
{
    for (auto _ : state) {
        QString output = tolmerin::sanitize_unicode(input);
        benchmark::DoNotOptimize(output.data_ptr());
    }
    state.SetItemsProcessed(state.iterations() * input.size());
}

void BM_sanitize_unicode(benchmark::State& state)
{
    sanitize_benchmark(
        state, QString::fromStdU32String(sample_punjabi_text(std::size_t(state.range(0)))));
}

void qt_nfc_benchmark(benchmark::State& state, const QString& input)
{
    for (auto _ : state) {
        QString output = input.normalized(QString::NormalizationForm_C);
        benchmark::DoNotOptimize(output.data_ptr());
    }
    state.SetItemsProcessed(state.iterations() * input.size());
}

// clang-format off
void BM_sanitize_nukta_virama(benchmark::State& state) { sanitize_benchmark(state, repeated(u"\u0A3C\u0A4D", state.range(0))); }
void BM_sanitize_U0958(benchmark::State& state)        { sanitize_benchmark(state, repeated(u"\u0958", state.range(0))); }
void BM_sanitize_U0F73(benchmark::State& state)        { sanitize_benchmark(state, repeated(u"\u0F73", state.range(0))); }
void BM_sanitize_acute_below(benchmark::State& state)  { sanitize_benchmark(state, repeated(u"e\u0301\u0316\u0301\u0316", state.range(0))); }
void BM_sanitize_U1D15F(benchmark::State& state)       { sanitize_benchmark(state, repeated(u"\U0001D15F", state.range(0))); }
void BM_sanitize_hangul_jamo(benchmark::State& state)  { sanitize_benchmark(state, repeated(u"\u1100\u1161\u11A8", state.range(0))); }
void BM_sanitize_random_marks(benchmark::State& state) { sanitize_benchmark(state, random_marks(state.range(0))); }
void BM_qt_nfc_nukta_virama(benchmark::State& state)   { qt_nfc_benchmark(state, repeated(u"\u0A3C\u0A4D", state.range(0))); }
void BM_qt_nfc_U0958(benchmark::State& state)          { qt_nfc_benchmark(state, repeated(u"\u0958", state.range(0))); }
void BM_qt_nfc_U0F73(benchmark::State& state)          { qt_nfc_benchmark(state, repeated(u"\u0F73", state.range(0))); }
// clang-format on

} // namespace

BENCHMARK(BM_sanitize_unicode)->Arg(1 << 20)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_sanitize_nukta_virama)->Arg(1 << 20)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_sanitize_U0958)->Arg(1 << 20)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_sanitize_U0F73)->Arg(1 << 20)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_sanitize_acute_below)->Arg(1 << 20)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_sanitize_U1D15F)->Arg(1 << 20)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_sanitize_hangul_jamo)->Arg(1 << 20)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_sanitize_random_marks)->Arg(1 << 20)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_qt_nfc_nukta_virama)->Arg(20000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_qt_nfc_U0958)->Arg(20000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_qt_nfc_U0F73)->Arg(20000)->Arg(10000)->Unit(benchmark::kMillisecond);

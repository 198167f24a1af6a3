// Throughput of sanitize_unicode over the same text as the converter benchmarks.
#include "sample_text.h"

#include <benchmark/benchmark.h>
#include <sanitize.h>

namespace {

void BM_sanitize_unicode(benchmark::State& state)
{
    const QString input
        = QString::fromStdU32String(sample_punjabi_text(std::size_t(state.range(0))));
    for (auto _ : state) {
        QString output = tolmerin::sanitize_unicode(input);
        benchmark::DoNotOptimize(output.data_ptr());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_sanitize_unicode)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

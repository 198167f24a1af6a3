// SPDX-License-Identifier: GPL-3.0-or-later
// Reading documents: a 100-page PDF through its text layer, in Unicode and in mixed fonts; a
// 30-page scan end to end, on one thread per core and on one thread; one A4 page rendered at 350
// dpi, and recognized with the engine started afresh. The fixtures come from
// scripts/make-intake-fixtures.py --bench, in the folder TOLMERIN_BENCH_FIXTURES names.
#include <QGuiApplication>
#include <QImage>
#include <benchmark/benchmark.h>
#include <document_reader.h>
#include <ocr_engine.h>
#include <page_pipeline.h>
#include <page_renderer.h>
#include <punjabi_font_converter.h>

namespace {

QString fixture(const char* name)
{
    return qEnvironmentVariable("TOLMERIN_BENCH_FIXTURES") + "/" + name;
}

// state.range(0): 0 for the Unicode PDF, 1 for the letter in English and legacy fonts, read by
// its fonts.
void BM_read_pdf_text_layer_100_pages(benchmark::State& state)
{
    const char* name = state.range(0) ? "hundred-pages-mixed.pdf" : "hundred-pages.pdf";
    const tolmerin::PunjabiFontConverter converter;
    std::size_t characters = 0;
    for (auto _ : state)
        characters = std::size_t(tolmerin::read_text(fixture(name), converter).size());
    state.counters["characters"] = double(characters);
}

// state.range(0) threads; 0: one per core.
void BM_read_scan_30_pages(benchmark::State& state)
{
    const tolmerin::PunjabiFontConverter converter;
    tolmerin::ReadProgress progress;
    progress.threads = int(state.range(0));
    std::size_t characters = 0;
    for (auto _ : state)
        characters = std::size_t(
            tolmerin::read_text(fixture("scanned-30-pages.pdf"), converter, progress).size());
    state.counters["characters"] = double(characters);
    state.counters["threads"] = tolmerin::recognition_threads(progress, 30);
}

void BM_render_one_a4_page_350dpi(benchmark::State& state)
{
    const tolmerin::PageRenderer renderer(fixture("scanned.pdf"));
    for (auto _ : state)
        benchmark::DoNotOptimize(renderer.render(0).constBits());
}

void BM_ocr_one_a4_page_350dpi(benchmark::State& state)
{
    const QImage page = tolmerin::PageRenderer(fixture("scanned.pdf")).render(0);
    for (auto _ : state) {
        tolmerin::OcrEngine engine;
        benchmark::DoNotOptimize(tolmerin::ocr_image_from_pdf(page, engine).size());
    }
}

void BM_ocr_engine_start(benchmark::State& state)
{
    for (auto _ : state) {
        tolmerin::OcrEngine engine;
        benchmark::DoNotOptimize(&engine);
    }
}

} // namespace

BENCHMARK(BM_read_pdf_text_layer_100_pages)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_read_scan_30_pages)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK(BM_render_one_a4_page_350dpi)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ocr_one_a4_page_350dpi)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ocr_engine_start)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

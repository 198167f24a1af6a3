// Reading documents: a 100-page PDF through its text layer; a 30-page scan end to end, on one
// thread per core and on one thread; one A4 page rendered at 350 dpi, and recognized with the
// engine started afresh. The fixtures come from scripts/make-intake-fixtures.py --bench, in the
// folder TOLMERIN_BENCH_FIXTURES names.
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

void BM_read_pdf_text_layer_100_pages(benchmark::State& state)
{
    const tolmerin::PunjabiFontConverter converter;
    std::size_t characters = 0;
    for (auto _ : state)
        characters
            = std::size_t(tolmerin::read_text(fixture("hundred-pages.pdf"), converter).size());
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

BENCHMARK(BM_read_pdf_text_layer_100_pages)->Unit(benchmark::kMillisecond);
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

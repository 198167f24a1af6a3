// update_conversion on a source pane of 10,000 and 100,000 code points, target "Anmol Lipi",
// beside the share of the clean-up and the engine alone. Runs the window offscreen.
#include "sample_text.h"

#include <QApplication>
#include <QComboBox>
#include <QSplitter>
#include <QTextEdit>
#include <app.h>
#include <benchmark/benchmark.h>
#include <punjabi_font_converter.h>
#include <sanitize.h>

namespace {

void BM_update_conversion(benchmark::State& state)
{
    tolmerin::App app;
    app.show();
    auto* source = app.findChild<QSplitter*>()->widget(0)->findChild<QTextEdit*>();
    app.findChild<QComboBox*>()->setCurrentText(QStringLiteral("Anmol Lipi"));
    source->setPlainText(
        QString::fromStdU32String(sample_punjabi_text(std::size_t(state.range(0)))));
    for (auto _ : state) {
        app.update_conversion();
        state.PauseTiming();
        QCoreApplication::processEvents(); // paint outside the measured span
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_clean_and_convert_only(benchmark::State& state)
{
    const QString source
        = QString::fromStdU32String(sample_punjabi_text(std::size_t(state.range(0))));
    const tolmerin::PunjabiFontConverter converter;
    for (auto _ : state) {
        const QString cleaned = tolmerin::sanitize_unicode(source);
        QString output = QString::fromStdU32String(
            converter.convert_font(cleaned.toStdU32String(), "AnmolUni", "AnmolLipi"));
        benchmark::DoNotOptimize(output.data_ptr());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_update_conversion)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_clean_and_convert_only)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The window's live conversion on a source pane of 10,000, 100,000 and 400,000 code points of
// Gurmukhi prose and of a mixed letter, target "Anmol Lipi": a paste until it is shown, and the
// whole time a pause in typing holds the GUI thread (the conversion, the target font, the layout
// and the paint that follows), beside its parts: the clean-up and the engine alone, and what
// setting the target pane's text and font whole used to cost. Runs the window offscreen.
#include "sample_text.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTextEdit>
#include <app.h>
#include <benchmark/benchmark.h>
#include <converted_text.h>
#include <punjabi_font_converter.h>
#include <sanitize.h>
#include <target_fonts.h>

namespace {

struct Window
{
    tolmerin::App app;
    QTextEdit* source = pane(0);
    QTextEdit* target = pane(1);

    explicit Window(std::size_t code_points, bool mixed = false)
    {
        app.resize(1000, 680);
        app.show();
        app.findChild<QComboBox*>()->setCurrentText(QStringLiteral("Anmol Lipi"));
        source->setPlainText(text_of(code_points, mixed));
        app.update_conversion();
        QCoreApplication::processEvents();
    }
    static QString text_of(std::size_t code_points, bool mixed)
    {
        return QString::fromStdU32String(
            mixed ? sample_mixed_letter(code_points) : sample_punjabi_text(code_points));
    }
    QTextEdit* pane(int side)
    {
        return app.findChild<QSplitter*>()->widget(side)->findChild<QTextEdit*>();
    }
    // A letter typed in the middle of the source pane, the user's last before the pause; the
    // next run takes it out again.
    void type_a_letter()
    {
        // The benchmark runs the conversion itself; the throttle would run it a second time.
        const QSignalBlocker unthrottled(source);
        QTextCursor middle(source->document());
        middle.setPosition(source->document()->characterCount() / 2);
        if (typed)
            middle.deletePreviousChar();
        else
            middle.insertText(QStringLiteral("\u0A15"));
        typed = !typed;
    }
    bool typed = false;
};

// What the throttle's run costs the GUI thread, the events it leaves behind (layout, paint)
// included.
// range(1): the mixed letter instead of Gurmukhi prose.
void BM_pause_in_typing(benchmark::State& state)
{
    Window window(std::size_t(state.range(0)), state.range(1) != 0);
    for (auto _ : state) {
        state.PauseTiming();
        window.type_a_letter();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        window.app.update_conversion();
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A paste (Ctrl+V) of the whole text into an empty source pane until the converted text is
// shown, the throttle's wait left out.
void BM_paste_to_shown(benchmark::State& state)
{
    Window window(0);
    QApplication::clipboard()->setText(
        Window::text_of(std::size_t(state.range(0)), state.range(1) != 0));
    for (auto _ : state) {
        state.PauseTiming();
        // The benchmark runs the conversion itself; the throttle would run it a second time.
        const QSignalBlocker unthrottled(window.source);
        window.source->clear();
        window.app.update_conversion();
        QCoreApplication::processEvents();
        state.ResumeTiming();
        window.source->paste();
        window.app.update_conversion();
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The target pane's text set whole with setPlainText and shown, as every run did before.
void BM_target_set_plain_text(benchmark::State& state)
{
    Window window(std::size_t(state.range(0)));
    const QString text = window.target->toPlainText();
    for (auto _ : state) {
        window.target->setPlainText(text);
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The target font applied again to a full pane, as every run did before it was remembered.
void BM_target_font_only(benchmark::State& state)
{
    Window window(std::size_t(state.range(0)));
    for (auto _ : state) {
        tolmerin::apply_target_font(window.target, QStringLiteral("Anmol Lipi"));
        QCoreApplication::processEvents();
    }
}

void BM_clean_and_convert_only(benchmark::State& state)
{
    const QString source
        = QString::fromStdU32String(sample_punjabi_text(std::size_t(state.range(0))));
    const QString encoding = tolmerin::encoding_for_label(QStringLiteral("Anmol Lipi"));
    const tolmerin::PunjabiFontConverter converter;
    for (auto _ : state) {
        const tolmerin::ConvertedText output
            = tolmerin::convert_for_target(converter, tolmerin::sanitize_unicode(source), encoding);
        benchmark::DoNotOptimize(output.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void sizes(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Arg(10000)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond);
}

// Gurmukhi prose and the mixed letter at each size.
void prose_and_letter(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({"cp", "mixed"})->Unit(benchmark::kMillisecond);
    for (const int mixed : {0, 1}) {
        for (const int size : {10000, 100000, 400000})
            benchmark->Args({size, mixed});
    }
}

} // namespace

BENCHMARK(BM_pause_in_typing)->Apply(prose_and_letter);
BENCHMARK(BM_paste_to_shown)->Apply(prose_and_letter);
BENCHMARK(BM_target_set_plain_text)->Apply(sizes);
BENCHMARK(BM_target_font_only)->Apply(sizes);
BENCHMARK(BM_clean_and_convert_only)->Apply(sizes);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// Converting whole Word documents by their fonts: a 200-page document of legacy prose with English
// between (20,000 legacy runs), into Unicode and back into AnmolLipi, in memory. The fixture comes
// from scripts/make-docx-fixtures.py --bench, in the folder TOLMERIN_BENCH_FIXTURES names.
#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <document_conversion.h>

namespace {

using namespace tolmerin;

QString fixture(const char* name)
{
    return qEnvironmentVariable("TOLMERIN_BENCH_FIXTURES") + "/" + name;
}

void convert_benchmark(benchmark::State& state, const DocxPackage& source, const char* encoding)
{
    const FontEncodings fonts;
    const DocumentTarget target {encoding, encoding};
    const PackagePart* part = source.find("word/document.xml");
    const qint64 bytes = part->file ? part->file->size() : part->data.size(); // converted: a file
    for (auto _ : state) {
        DocxPackage package = source;
        benchmark::DoNotOptimize(convert_package(package, target, fonts).counts.runs_left_alone);
    }
    state.SetBytesProcessed(state.iterations() * bytes);
}

void BM_document_200_pages_to_unicode(benchmark::State& state)
{
    convert_benchmark(state, DocxPackage::read(fixture("bench-200-pages.docx")), "AnmolUni");
}

void BM_document_200_pages_back_to_anmollipi(benchmark::State& state)
{
    DocxPackage unicode = DocxPackage::read(fixture("bench-200-pages.docx"));
    convert_package(unicode, DocumentTarget {"AnmolUni", "Raavi"}, FontEncodings());
    convert_benchmark(state, unicode, "AnmolLipi");
}

} // namespace

BENCHMARK(BM_document_200_pages_to_unicode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_document_200_pages_back_to_anmollipi)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

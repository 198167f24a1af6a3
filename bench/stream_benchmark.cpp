// Whole-stream throughput of tolmerin-convert's conversion: 64 MB of prose, and the same as legacy
// text, read from a file in the page cache and written to /dev/null, on one thread and on every
// core. Items are input code points.
#include "sample_text.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <punjabi_font_converter.h>
#include <registry.h>
#include <stream_conversion.h>
#include <unistd.h>
#include <utf8.h>

using namespace tolmerin;

namespace {

constexpr std::size_t kCodePoints = 64 << 20;

// The prose in one encoding, written to a temporary file for the run and removed after it.
struct Fixture
{
    std::string path;
    std::size_t code_points = 0;

    explicit Fixture(const std::string& encoding)
        : path("/tmp/tolmerin-stream-bench-" + encoding + "-" + std::to_string(getpid()))
    {
        std::u32string text = sample_punjabi_text(kCodePoints);
        text.resize(text.rfind(U'\n') + 1);
        if (encoding != kUnicodeEncoding)
            text = PunjabiFontConverter().convert_font(text, kUnicodeEncoding, encoding);
        code_points = text.size();
        const std::string bytes = encode_utf8(text);
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (file == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size())
            std::abort();
        std::fclose(file);
    }
    Fixture(const Fixture&) = delete;
    ~Fixture() { std::remove(path.c_str()); }
};

const Fixture& fixture(const std::string& encoding)
{
    static std::map<std::string, Fixture> made;
    return made.try_emplace(encoding, encoding).first->second;
}

void stream_benchmark(benchmark::State& state, const char* from, const char* to)
{
    const Fixture& input = fixture(from);
    StreamRequest request {from, to, false, unsigned(state.range(0))};
    std::FILE* out = std::fopen("/dev/null", "wb");
    for (auto _ : state) {
        if (convert_stream({input.path}, request, out))
            state.SkipWithError("the stream failed");
    }
    std::fclose(out);
    state.SetItemsProcessed(state.iterations() * std::int64_t(input.code_points));
}

} // namespace

// Argument: threads; 0 is the default, one per core.
BENCHMARK_CAPTURE(stream_benchmark, Unicode_to_AnmolLipi, "AnmolUni", "AnmolLipi")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(stream_benchmark, AnmolLipi_to_Unicode, "AnmolLipi", "AnmolUni")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

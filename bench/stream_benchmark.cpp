// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-stream throughput of tolmerin-convert's conversion: 64 M code points of prose, and the same
// as legacy text, read from a file in the page cache and written to /dev/null, on one thread and on
// every core; and 1 M code points, which by default stay on one thread. Items are input code
// points. Targets: at least 150 M code points per second on one thread, 1,000 M on 15 cores, and a
// small input no slower by default than on one thread.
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
#include <utility>

using namespace tolmerin;

namespace {

// The prose in one encoding, written to a temporary file for the run and removed after it.
struct Fixture
{
    std::string path;
    std::size_t code_points = 0;

    Fixture(const std::string& encoding, std::size_t size)
        : path("/tmp/tolmerin-stream-bench-" + encoding + "-" + std::to_string(size) + "-"
            + std::to_string(getpid()))
    {
        std::u32string text = sample_punjabi_text(size);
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

const Fixture& fixture(const std::string& encoding, std::size_t size)
{
    static std::map<std::pair<std::string, std::size_t>, Fixture> made;
    return made.try_emplace({encoding, size}, encoding, size).first->second;
}

void stream_benchmark(benchmark::State& state, const char* from, const char* to)
{
    const Fixture& input = fixture(from, std::size_t(state.range(1)));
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

// Arguments: threads (0 is the default: one per core for large input) and code points.
#define TOLMERIN_STREAM(name, from, to)                                                            \
    BENCHMARK_CAPTURE(stream_benchmark, name, from, to)                                            \
        ->ArgsProduct({{1, 0}, {64 << 20, 1 << 20}})                                               \
        ->Unit(benchmark::kMillisecond)                                                            \
        ->UseRealTime()

TOLMERIN_STREAM(Unicode_to_AnmolLipi, "AnmolUni", "AnmolLipi");
TOLMERIN_STREAM(AnmolLipi_to_Unicode, "AnmolLipi", "AnmolUni");

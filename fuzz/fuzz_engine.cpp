// SPDX-License-Identifier: GPL-3.0-or-later
// The conversion engine between every pair of registered encodings: the first two bytes pick the
// pair, the rest is the text. Besides not failing, the engine keeps the promises its callers
// build on: each output code point has an origin inside the input, and a text cut where
// ChunkedConverter says it may be converts, piece by piece, to the whole text's conversion.
#include "fuzz_input.h"

#include <chunked_converter.h>
#include <cstdlib>
#include <iterator>
#include <punjabi_font_converter.h>
#include <registry.h>

using namespace tolmerin;

namespace {

std::string_view encoding_named_by(std::uint8_t byte)
{
    constexpr std::size_t count = std::size(fontConvertorConfigs);
    // One value past the registered names stands for a name that is not registered.
    if (byte % (count + 1) == count)
        return "Unregistered";
    return fontConvertorConfigs[byte % (count + 1)].name;
}

void require(bool holds)
{
    if (!holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::string_view from = encoding_named_by(data[0]);
    const std::string_view to = encoding_named_by(data[1]);
    const std::u32string text = fuzz::text_of(data + 2, size - 2).toStdU32String();

    const PunjabiFontConverter converter;
    std::vector<std::size_t> origins;
    const std::u32string whole = converter.convert_font(text, from, to, origins);
    require(origins.size() == whole.size());
    for (const std::size_t origin : origins)
        require(origin < text.size());
    require(converter.convert_font(text, from, to) == whole);

    const ChunkedConverter chunked(from, to);
    const std::u32string_view view(text);
    const std::size_t cut = chunked.last_cut(view);
    if (cut > 0 && cut < text.size())
        require(chunked.convert(view.substr(0, cut)) + chunked.convert(view.substr(cut)) == whole);
    return 0;
}

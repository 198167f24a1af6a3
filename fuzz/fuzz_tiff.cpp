// SPDX-License-Identifier: GPL-3.0-or-later
// The TIFF reader on small inputs: the file opens and counts its pages, and its first pages decode,
// or each fails with ReadError; libtiff reads them through the reader's own callbacks.
#include "fuzz_input.h"

#include <algorithm>
#include <read_error.h>
#include <tiff_pages.h>

using namespace tolmerin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = fuzz::file_of(data, size, QStringLiteral("input.tif"));
    try {
        TiffPages pages(path);
        // A page is decoded whole: two are enough to reach the directories after the first.
        for (int i = 0; i < std::min(pages.count(), 2); ++i) {
            try {
                pages.page(i);
            } catch (const ReadError&) { }
        }
    } catch (const ReadError&) { }
    return 0;
}

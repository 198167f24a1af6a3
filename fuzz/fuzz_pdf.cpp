// SPDX-License-Identifier: GPL-3.0-or-later
// The PDF chain's readers on small inputs: each text extractor this build has and the page
// renderer's count either read the file or throw ReadError. Pages are not rendered: one page at
// 350 dpi would cost a tenth of a second and leave little time for other inputs.
#include "fuzz_input.h"

#include <page_renderer.h>
#include <pdf_text.h>
#include <read_error.h>

using namespace tolmerin;

namespace {

template <typename Reader> void read_or_fail(Reader reader)
{
    try {
        reader();
    } catch (const ReadError&) { }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString path = fuzz::file_of(data, size, QStringLiteral("input.pdf"));
#ifdef TOLMERIN_WITH_POPPLER_TEXT
    read_or_fail([&path] { poppler_page_spans(path); });
#endif
#ifdef TOLMERIN_WITH_MUPDF
    read_or_fail([&path] { mupdf_page_spans(path); });
#endif
    read_or_fail([&path] { PageRenderer(path).count(); });
    return 0;
}

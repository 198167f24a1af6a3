// SPDX-License-Identifier: GPL-3.0-or-later
// The Word reader on the bytes of a zip: read_docx_paragraphs either gives paragraphs or throws
// DocxError, whatever the archive holds.
#include "fuzz_input.h"

#include <docx_reader.h>

using namespace tolmerin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        read_docx_paragraphs(fuzz::file_of(data, size, QStringLiteral("input.docx")));
    } catch (const DocxError&) { }
    return 0;
}

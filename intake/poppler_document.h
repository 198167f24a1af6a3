// SPDX-License-Identifier: GPL-3.0-or-later
// A PDF opened by Poppler's C++ library. On Windows from the file's bytes mapped through Qt, since
// load_from_file takes a narrow name, which Windows reads in the ANSI code page; elsewhere by its
// name, the bytes of a Gurmukhi name as they are, so that a file shortened meanwhile by another
// program is a read error (poppler_document_win.cpp and poppler_document_unix.cpp).
#pragma once

#include <QString>
#include <memory>
#include <poppler-document.h>

namespace tolmerin {

class PopplerDocument
{
public:
    explicit PopplerDocument(const QString& path);

    // Null when the file cannot be read or Poppler cannot open it as a PDF.
    poppler::document* pdf() const { return pdf_.get(); }

private:
    // The bytes the document reads for as long as it lives, where it reads them from memory.
    std::shared_ptr<const void> bytes_;
    std::unique_ptr<poppler::document> pdf_;
};

} // namespace tolmerin

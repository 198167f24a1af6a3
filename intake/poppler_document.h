// A PDF opened by Poppler's C++ library from the file's mapped bytes, since its load_from_file
// takes a narrow name, which Windows reads in the ANSI code page.
#pragma once

#include <QString>
#include <mapped_file.h>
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
    MappedFile file_; // the document reads it for as long as it lives
    std::unique_ptr<poppler::document> pdf_;
};

} // namespace tolmerin

// Recognizes the pages of a scanned PDF on a pool of threads. Each thread keeps its own renderer
// and Tesseract engine for the whole read, takes the next page nobody has taken, renders it in
// memory and recognizes it, so the pages held at once never outnumber the threads.
#pragma once

#include "read_progress.h"

#include <QString>
#include <QStringList>

namespace tolmerin {

// The recognized text of every page, in page order. Throws ReadError (the first failure to arrive;
// the other threads then stop) or, once progress is cancelled, ReadCancelled.
QStringList recognize_pdf_pages(const QString& path, const ReadProgress& progress);

// The threads a read of pages uses: progress.threads, or one per core up to eight; never more
// than the pages.
int recognition_threads(const ReadProgress& progress, int pages);

} // namespace tolmerin

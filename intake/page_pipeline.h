// SPDX-License-Identifier: GPL-3.0-or-later
// Recognizes the pages of a scan (a PDF's, a TIFF's, an image's one) on a pool of threads. Each
// thread keeps its own source of pages and Tesseract engine for the whole read, takes the next
// page nobody has taken, renders or decodes it in memory and recognizes it, so the pages held at
// once never outnumber the threads.
#pragma once

#include "page_source.h"
#include "read_progress.h"

#include <QString>
#include <QStringList>

namespace tolmerin {

// The recognized text of every page of the file at path, each thread's source opened by open, in
// page order. Throws ReadError (the first failure to arrive; the other threads then stop) or, once
// progress is cancelled, ReadCancelled.
QStringList recognize_pages(
    const QString& path, const PageSourceOpener& open, const ReadProgress& progress);
// The same for the rendered pages of a PDF.
QStringList recognize_pdf_pages(const QString& path, const ReadProgress& progress);

// The threads a read of pages uses: progress.threads, or one per core up to eight; never more
// than the pages.
int recognition_threads(const ReadProgress& progress, int pages);

} // namespace tolmerin

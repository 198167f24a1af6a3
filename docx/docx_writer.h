// SPDX-License-Identifier: GPL-3.0-or-later
// A minimal Word (.docx) writer: a new document of runs, each set in its own face and size. Each
// line of the text is a paragraph (a blank line an empty one), tabs are tabs; characters that XML
// cannot hold are dropped. A document with a right-to-left run has right-to-left paragraphs.
#pragma once

#include "docx_error.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace tolmerin {

struct RunStyle
{
    QString face;
    int half_points = 26; // 13 points
    bool right_to_left = false;
};

struct DocxRun
{
    QString text;
    RunStyle style;
};

// The bytes of the package. Throws DocxError when the zip cannot be built.
QByteArray build_docx(const QList<DocxRun>& runs);
// One run holding the whole text.
QByteArray build_docx(const QString& text, const RunStyle& style);

// Writes the package to path atomically: an existing file of that name is replaced only once the
// whole document is written. Throws DocxError with the system's reason.
void save_docx(const QString& path, const QList<DocxRun>& runs);
void save_docx(const QString& path, const QString& text, const RunStyle& style);

} // namespace tolmerin

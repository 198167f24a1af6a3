// SPDX-License-Identifier: GPL-3.0-or-later
// The converted text as stretches: those set in the target's face and those kept as typed, which
// a legacy font would draw as Gurmukhi glyphs and which are therefore set in a Latin face. The one
// form behind the target pane, both clipboard flavours and the Word runs, so none of them loses a
// character that a plain-text copy of the pane would (Joy's zero is U+00A0).
#pragma once

#include <QList>
#include <QString>
#include <docx_writer.h>
#include <mixed_text.h>
#include <unencodable.h>

class QMimeData;

namespace tolmerin {

class PunjabiFontConverter;

struct ConvertedStretch
{
    QString text;
    bool in_face = true; // false: kept as typed, in LATIN_FACE
};

using ConvertedText = QList<ConvertedStretch>;

// The cleaned source in encoding: for NO_CONVERSION the text itself, in the face; for a script's
// name the text transliterated, in the face; otherwise its Gurmukhi stretches converted and the
// rest kept as typed. An empty text has no stretch.
ConvertedText convert_for_target(
    const PunjabiFontConverter& converter, const QString& cleaned, const QString& encoding);

QString plain_text(const ConvertedText& converted);

// What the converted stretches hold that encoding has no code for.
Unencodable unencodable_of(const ConvertedText& converted, const QString& encoding);

// One span a stretch, each naming its face at 14 points; a single empty span for no text.
// Right-to-left text is wrapped in a block that says so.
QString clipboard_html(const ConvertedText& converted, const QString& face,
    Qt::LayoutDirection direction = Qt::LeftToRight);

// Both flavours of a copy: the HTML and the plain text, every character kept.
QMimeData* converted_mime_data(const ConvertedText& converted, const QString& face,
    Qt::LayoutDirection direction = Qt::LeftToRight);

// One run a stretch, each at 13 points, right to left as direction says.
QList<DocxRun> docx_runs(const ConvertedText& converted, const QString& face,
    Qt::LayoutDirection direction = Qt::LeftToRight);

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
// Page text in spans of one font each, and its reading by fonts: spans set in a font that names a
// legacy encoding are converted from it to Unicode, lines in no font known by name from the legacy
// encoding they are plainly in, and all others kept exactly as they are.
#pragma once

#include <QString>
#include <vector>

namespace tolmerin {

class FontEncodings;
class PunjabiFontConverter;

// A stretch of a page's text set in one font, with the spaces and line feeds that follow it.
struct TextSpan
{
    QString text;
    QString font; // as the PDF names it ("CAAAAA+AnmolLipi-Regular"); empty when none is known
};
using PageSpans = std::vector<TextSpan>;

// Adds text set in font, to the last span when that has the same font.
void add_text(PageSpans& spans, const QString& text, const QString& font);
// Adds a space or line feed after the last span, or as a span without a font when there is none.
void add_separator(PageSpans& spans, QChar separator);

// The spans' texts joined.
QString text_of(const PageSpans& spans);

// The text of spans, each stretch of consecutive spans in fonts of one legacy encoding converted
// as a whole, so that a sign typed before its consonant converts with it. A span of white space
// alone joins the stretch before it, whatever its font; a stretch that is Unicode Gurmukhi
// already is kept. A font that names no legacy encoding keeps its text, whatever it looks like;
// only a line in no font known by name is read by its text, and converted only when it plainly
// is in a legacy encoding.
QString spans_to_unicode(
    const PageSpans& spans, const FontEncodings& fonts, const PunjabiFontConverter& converter);

} // namespace tolmerin

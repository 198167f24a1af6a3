// SPDX-License-Identifier: GPL-3.0-or-later
// A page's words laid out as text in reading order: each line of the page a line of text, columns
// of running text one after the other, the cells of a table row parted by tabs, and a blank line
// where the page leaves a wider gap than between the lines around it. Words may come in any order;
// a sign that an extractor sets apart from its letters (an addak drawn higher) rejoins its word.
#pragma once

#include "font_spans.h"

#include <vector>

namespace tolmerin {

// Where a character of a word starts: its offset in the word's text and its x on the page.
struct CharStart
{
    int offset;
    double x;
};

// A word as a text extractor places it on the page, y growing downwards.
struct PlacedWord
{
    PageSpans text; // in spans of one font each, without separators
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    double size = 0; // of its font
    bool space_after = false; // the page shows a space between it and the next word of its line
    std::vector<CharStart> chars; // each character's start, where the extractor tells them
};

// The text of a page's words, each line ending in a line feed; no words give no text.
PageSpans lay_out_page(std::vector<PlacedWord> words);

} // namespace tolmerin

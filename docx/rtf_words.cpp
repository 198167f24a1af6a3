// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf_words.h"

namespace tolmerin {

namespace {

// The destinations whose role is not told by a \* before them: those that hold no text, and
// those whose text must be read.
// clang-format off
constexpr RtfDestination kDestinations[] = {
    {"aftncn", RtfRole::Skip},
    {"aftnsep", RtfRole::Skip},
    {"aftnsepc", RtfRole::Skip},
    {"annotation", RtfRole::Story, RtfStory::Comment},
    {"atnauthor", RtfRole::Skip},
    {"atndate", RtfRole::Skip},
    {"atnicn", RtfRole::Skip},
    {"atnid", RtfRole::Skip},
    {"atnref", RtfRole::Skip},
    {"author", RtfRole::Skip},
    {"bkmkend", RtfRole::Skip},
    {"bkmkstart", RtfRole::Skip},
    {"colortbl", RtfRole::Skip},
    {"datafield", RtfRole::Skip},
    {"do", RtfRole::Container},
    {"dptxbxtext", RtfRole::Story, RtfStory::TextBox},
    {"falt", RtfRole::Skip},
    {"field", RtfRole::Container},
    {"filetbl", RtfRole::Skip},
    {"fldinst", RtfRole::Skip},
    {"fldrslt", RtfRole::Text},
    {"fonttbl", RtfRole::FontTable},
    {"footer", RtfRole::Story, RtfStory::HeaderFooter},
    {"footerf", RtfRole::Story, RtfStory::HeaderFooter},
    {"footerl", RtfRole::Story, RtfStory::HeaderFooter},
    {"footerr", RtfRole::Story, RtfStory::HeaderFooter},
    {"footnote", RtfRole::Story, RtfStory::Note},
    {"ftncn", RtfRole::Skip},
    {"ftnsep", RtfRole::Skip},
    {"ftnsepc", RtfRole::Skip},
    {"header", RtfRole::Story, RtfStory::HeaderFooter},
    {"headerf", RtfRole::Story, RtfStory::HeaderFooter},
    {"headerl", RtfRole::Story, RtfStory::HeaderFooter},
    {"headerr", RtfRole::Story, RtfStory::HeaderFooter},
    {"info", RtfRole::Skip},
    {"listoverridetable", RtfRole::Skip},
    {"listtable", RtfRole::Skip},
    {"listtext", RtfRole::Skip},
    {"nonshppict", RtfRole::Skip},
    {"objdata", RtfRole::Skip},
    {"object", RtfRole::Container},
    {"panose", RtfRole::Skip},
    {"pict", RtfRole::Skip},
    {"pn", RtfRole::Skip},
    {"pntext", RtfRole::Skip},
    {"pntxta", RtfRole::Skip},
    {"pntxtb", RtfRole::Skip},
    {"result", RtfRole::Text},
    {"revtbl", RtfRole::Skip},
    {"rxe", RtfRole::Skip},
    {"shp", RtfRole::Container},
    {"shpgrp", RtfRole::Container},
    {"shpinst", RtfRole::Container},
    {"shprslt", RtfRole::Fallback},
    {"shptxt", RtfRole::Story, RtfStory::TextBox},
    {"sn", RtfRole::Skip},
    {"sp", RtfRole::Skip},
    {"stylesheet", RtfRole::Skip},
    {"sv", RtfRole::Skip},
    {"tc", RtfRole::Skip},
    {"template", RtfRole::Skip},
    {"txe", RtfRole::Skip},
    {"ud", RtfRole::Text},
    {"upr", RtfRole::Container},
    {"xe", RtfRole::Skip},
};
// clang-format on

// Control words that stand for a character of the text.
// clang-format off
constexpr RtfCharacterWord kCharacters[] = {
    {"tab", 0, RtfBreak::Tab},
    {"line", 0, RtfBreak::Line},
    {"page", 0, RtfBreak::Page},
    {"column", 0, RtfBreak::Column},
    {"emdash", 0x2014},
    {"endash", 0x2013},
    {"emspace", 0x2003},
    {"enspace", 0x2002},
    {"qmspace", 0x2005},
    {"bullet", 0x2022},
    {"lquote", 0x2018},
    {"rquote", 0x2019},
    {"ldblquote", 0x201C},
    {"rdblquote", 0x201D},
    {"zwj", 0x200D},
    {"zwnj", 0x200C},
    {"zwbo", 0x200B},
    {"zwnbo", 0xFEFF},
    {"ltrmark", 0x200E},
    {"rtlmark", 0x200F},
};
// clang-format on

} // namespace

const RtfDestination* rtf_destination(std::string_view word)
{
    for (const RtfDestination& row : kDestinations) {
        if (row.name == word)
            return &row;
    }
    return nullptr;
}

const RtfCharacterWord* rtf_character_word(std::string_view word)
{
    for (const RtfCharacterWord& row : kCharacters) {
        if (row.word == word)
            return &row;
    }
    return nullptr;
}

} // namespace tolmerin

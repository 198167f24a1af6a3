// SPDX-License-Identifier: GPL-3.0-or-later
// The control words of RTF by what they mean to a reader of text: the destinations, told by a
// group's first word, whose text is read, skipped or read in a story of its own, and the words
// that stand for a character. A word that is in neither table is formatting or unknown.
#pragma once

#include <string_view>

namespace tolmerin {

// What a character of a paragraph is, when it is no text.
enum class RtfBreak : unsigned char
{
    None,
    Tab, // \tab
    Line, // \line
    Page, // \page
    Column, // \column
    Cell, // between two cells of a table row: no bytes of any run
};

enum class RtfStory
{
    Body,
    HeaderFooter,
    Note, // \footnote, endnotes included
    Comment, // \annotation
    TextBox, // \shptxt, \dptxbxtext
};

// What a group holds, told by its first control word (after \* where it has one).
enum class RtfRole
{
    Formatting, // a group of text like any other
    Skip, // no text at all
    Container, // no text of its own, but groups of text within
    Fallback, // a container whose text copies text found elsewhere
    FontTable,
    Text, // text of the story it stands in
    Story, // text of a story of its own
};

struct RtfDestination
{
    std::string_view name;
    RtfRole role;
    RtfStory story = RtfStory::Body; // for Story
};

// The destination named word, or nullptr: a group of text, or under \* one to skip.
const RtfDestination* rtf_destination(std::string_view word);

struct RtfCharacterWord
{
    std::string_view word;
    char32_t c;
    RtfBreak brk = RtfBreak::None;
};

// The character the control word word stands for, or nullptr.
const RtfCharacterWord* rtf_character_word(std::string_view word);

} // namespace tolmerin

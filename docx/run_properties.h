// SPDX-License-Identifier: GPL-3.0-or-later
// The properties of a Word run that decide how its text is read and drawn: its four font
// attributes (each a family or a theme font), bold, italic and size for Latin and for complex
// script. Styles, document defaults and the run itself each give some; later ones win.
#pragma once

#include <QString>
#include <array>
#include <optional>

class QXmlStreamReader;

namespace tolmerin {

// Which of a run's four fonts draws a character.
enum class FontSlot
{
    Ascii,
    HAnsi,
    EastAsia,
    ComplexScript,
};
inline constexpr std::size_t kFontSlots = 4;

// The attribute names of the four slots, with and without theme, in FontSlot's order.
inline constexpr const char* kFontAttributes[kFontSlots] = {"ascii", "hAnsi", "eastAsia", "cs"};
inline constexpr const char* kThemeAttributes[kFontSlots]
    = {"asciiTheme", "hAnsiTheme", "eastAsiaTheme", "cstheme"};

// The font that draws c: ASCII from w:ascii, complex script such as Gurmukhi from w:cs, East Asian
// from w:eastAsia, everything else (Latin-1 and the legacy fonts' high characters) from w:hAnsi,
// but the characters the standard calls ambiguous (some of Latin-1, general punctuation, symbols)
// from w:eastAsia under w:hint="eastAsia". A run marked complex script (w:cs, w:rtl) draws every
// character from w:cs.
FontSlot font_slot_for(char32_t c, bool complex_run, bool east_asia_hint = false);

struct RunProperties
{
    std::array<std::optional<QString>, kFontSlots> font;
    std::array<std::optional<QString>, kFontSlots> theme; // wins over font at the same level
    std::optional<bool> bold, bold_cs, italic, italic_cs;
    std::optional<int> size, size_cs; // half-points
    std::optional<bool> complex; // w:cs or w:rtl
    std::optional<bool> east_asia_hint; // w:rFonts w:hint="eastAsia"
    std::optional<QString> style; // w:rStyle

    // Fields set in later replace those here.
    void merge(const RunProperties& later);
};

// Takes the property of the child of w:rPr that the reader stands on, if it is one of the above.
void read_run_property(RunProperties& properties, const QXmlStreamReader& reader);
// The properties of the w:rPr element the reader stands on; leaves it at its end element.
RunProperties read_run_properties(QXmlStreamReader& reader);

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
// Gurmukhi in ISO 15919 (the Gurmukhi column of its table): the inherent vowel always written as
// a, a virama leaving it out, addak doubling the consonant after it. Where the standard gives two
// signs one letter, they get distinct ones so that the text reads back: tippi ṃ, bindi ṁ (the
// anusvara's place in the block), adak bindi m̐ (the candrabindu's); yakash, which the standard
// does not name, is ẏ, free in Gurmukhi. A colon, the standard's separator, parts two letters that
// would otherwise read as one (ka:i is ਕਇ, kai is ਕੈ; k:h is ਕ੍ਹ, kh is ਖ). ੴ, ੲ and ੳ without a
// sign, and the udaat are kept as they are.
#pragma once

#include <string_view>

namespace tolmerin {

struct IsoRow
{
    std::u32string_view gurmukhi;
    std::u32string_view latin;
    bool readOnly; // an accepted spelling when reading Latin, never written
};

// clang-format off
inline constexpr IsoRow isoRows[] = {
    {U"\u0A05",       U"a",               false},  // ਅ A
    {U"\u0A06",       U"\u0101",          false},  // ਆ AA      ā
    {U"\u0A3E",       U"\u0101",          false},  // ਾ sign AA ā
    {U"\u0A07",       U"i",               false},  // ਇ I
    {U"\u0A3F",       U"i",               false},  // ਿ sign I
    {U"\u0A08",       U"\u012B",          false},  // ਈ II      ī
    {U"\u0A40",       U"\u012B",          false},  // ੀ sign II ī
    {U"\u0A09",       U"u",               false},  // ਉ U
    {U"\u0A41",       U"u",               false},  // ੁ sign U
    {U"\u0A0A",       U"\u016B",          false},  // ਊ UU      ū
    {U"\u0A42",       U"\u016B",          false},  // ੂ sign UU ū
    {U"\u0A0F",       U"\u0113",          false},  // ਏ EE      ē
    {U"\u0A47",       U"\u0113",          false},  // ੇ sign EE ē
    {U"\u0A10",       U"ai",              false},  // ਐ AI
    {U"\u0A48",       U"ai",              false},  // ੈ sign AI
    {U"\u0A13",       U"\u014D",          false},  // ਓ OO      ō
    {U"\u0A4B",       U"\u014D",          false},  // ੋ sign OO ō
    {U"\u0A14",       U"au",              false},  // ਔ AU
    {U"\u0A4C",       U"au",              false},  // ੌ sign AU
    {U"\u0A0F",       U"e",               true},   // ਏ EE, e where no short e is written
    {U"\u0A47",       U"e",               true},   // ੇ sign EE
    {U"\u0A13",       U"o",               true},   // ਓ OO, o where no short o is written
    {U"\u0A4B",       U"o",               true},   // ੋ sign OO
    {U"\u0A15",       U"k",               false},  // ਕ KA
    {U"\u0A16",       U"kh",              false},  // ਖ KHA
    {U"\u0A17",       U"g",               false},  // ਗ GA
    {U"\u0A18",       U"gh",              false},  // ਘ GHA
    {U"\u0A19",       U"\u1E45",          false},  // ਙ NGA  ṅ
    {U"\u0A1A",       U"c",               false},  // ਚ CA
    {U"\u0A1B",       U"ch",              false},  // ਛ CHA
    {U"\u0A1C",       U"j",               false},  // ਜ JA
    {U"\u0A1D",       U"jh",              false},  // ਝ JHA
    {U"\u0A1E",       U"\u00F1",          false},  // ਞ NYA  ñ
    {U"\u0A1F",       U"\u1E6D",          false},  // ਟ TTA  ṭ
    {U"\u0A20",       U"\u1E6Dh",         false},  // ਠ TTHA ṭh
    {U"\u0A21",       U"\u1E0D",          false},  // ਡ DDA  ḍ
    {U"\u0A22",       U"\u1E0Dh",         false},  // ਢ DDHA ḍh
    {U"\u0A23",       U"\u1E47",          false},  // ਣ NNA  ṇ
    {U"\u0A24",       U"t",               false},  // ਤ TA
    {U"\u0A25",       U"th",              false},  // ਥ THA
    {U"\u0A26",       U"d",               false},  // ਦ DA
    {U"\u0A27",       U"dh",              false},  // ਧ DHA
    {U"\u0A28",       U"n",               false},  // ਨ NA
    {U"\u0A2A",       U"p",               false},  // ਪ PA
    {U"\u0A2B",       U"ph",              false},  // ਫ PHA
    {U"\u0A2C",       U"b",               false},  // ਬ BA
    {U"\u0A2D",       U"bh",              false},  // ਭ BHA
    {U"\u0A2E",       U"m",               false},  // ਮ MA
    {U"\u0A2F",       U"y",               false},  // ਯ YA
    {U"\u0A30",       U"r",               false},  // ਰ RA
    {U"\u0A32",       U"l",               false},  // ਲ LA
    {U"\u0A33",       U"\u1E37",          false},  // ਲ਼ LLA  ḷ
    {U"\u0A35",       U"v",               false},  // ਵ VA
    {U"\u0A36",       U"\u015B",          false},  // ਸ਼ SHA  ś
    {U"\u0A38",       U"s",               false},  // ਸ SA
    {U"\u0A39",       U"h",               false},  // ਹ HA
    {U"\u0A59",       U"k\u035Fh",        false},  // ਖ਼ KHHA k͟h
    {U"\u0A5A",       U"\u0121",          false},  // ਗ਼ GHHA ġ
    {U"\u0A5B",       U"z",               false},  // ਜ਼ ZA
    {U"\u0A5C",       U"\u1E5B",          false},  // ੜ RRA  ṛ
    {U"\u0A5E",       U"f",               false},  // ਫ਼ FA
    {U"\u0A15\u0A3C", U"q",               false},  // ਕ਼ KA with nukta, the qaf of loanwords
    {U"\u0A01",       U"m\u0310",         false},  // ਁ ADAK BINDI m̐
    {U"\u0A02",       U"\u1E41",          false},  // ਂ BINDI      ṁ
    {U"\u0A70",       U"\u1E43",          false},  // ੰ TIPPI      ṃ
    {U"\u0A03",       U"\u1E25",          false},  // ਃ VISARGA    ḥ
    {U"\u0A75",       U"\u1E8F",          false},  // ੵ YAKASH     ẏ
    {U"\u0A66",       U"0",               false},  // ੦ ZERO
    {U"\u0A67",       U"1",               false},  // ੧ ONE
    {U"\u0A68",       U"2",               false},  // ੨ TWO
    {U"\u0A69",       U"3",               false},  // ੩ THREE
    {U"\u0A6A",       U"4",               false},  // ੪ FOUR
    {U"\u0A6B",       U"5",               false},  // ੫ FIVE
    {U"\u0A6C",       U"6",               false},  // ੬ SIX
    {U"\u0A6D",       U"7",               false},  // ੭ SEVEN
    {U"\u0A6E",       U"8",               false},  // ੮ EIGHT
    {U"\u0A6F",       U"9",               false},  // ੯ NINE
};

// The letters with diacritics above, decomposed (NFD), and their capitals, as Latin text may
// hold them: read as the precomposed small letter. From the Unicode Latin charts.
struct LatinSpelling
{
    std::u32string_view spelling;
    char32_t letter;
};
inline constexpr LatinSpelling latinSpellings[] = {
    {U"a\u0304", 0x0101}, {U"\u0100", 0x0101}, {U"A\u0304", 0x0101},  // ā
    {U"i\u0304", 0x012B}, {U"\u012A", 0x012B}, {U"I\u0304", 0x012B},  // ī
    {U"u\u0304", 0x016B}, {U"\u016A", 0x016B}, {U"U\u0304", 0x016B},  // ū
    {U"e\u0304", 0x0113}, {U"\u0112", 0x0113}, {U"E\u0304", 0x0113},  // ē
    {U"o\u0304", 0x014D}, {U"\u014C", 0x014D}, {U"O\u0304", 0x014D},  // ō
    {U"n\u0307", 0x1E45}, {U"\u1E44", 0x1E45}, {U"N\u0307", 0x1E45},  // ṅ
    {U"n\u0303", 0x00F1}, {U"\u00D1", 0x00F1}, {U"N\u0303", 0x00F1},  // ñ
    {U"t\u0323", 0x1E6D}, {U"\u1E6C", 0x1E6D}, {U"T\u0323", 0x1E6D},  // ṭ
    {U"d\u0323", 0x1E0D}, {U"\u1E0C", 0x1E0D}, {U"D\u0323", 0x1E0D},  // ḍ
    {U"n\u0323", 0x1E47}, {U"\u1E46", 0x1E47}, {U"N\u0323", 0x1E47},  // ṇ
    {U"l\u0323", 0x1E37}, {U"\u1E36", 0x1E37}, {U"L\u0323", 0x1E37},  // ḷ
    {U"s\u0301", 0x015B}, {U"\u015A", 0x015B}, {U"S\u0301", 0x015B},  // ś
    {U"g\u0307", 0x0121}, {U"\u0120", 0x0121}, {U"G\u0307", 0x0121},  // ġ
    {U"r\u0323", 0x1E5B}, {U"\u1E5A", 0x1E5B}, {U"R\u0323", 0x1E5B},  // ṛ
    {U"m\u0307", 0x1E41}, {U"\u1E40", 0x1E41}, {U"M\u0307", 0x1E41},  // ṁ
    {U"m\u0323", 0x1E43}, {U"\u1E42", 0x1E43}, {U"M\u0323", 0x1E43},  // ṃ
    {U"h\u0323", 0x1E25}, {U"\u1E24", 0x1E25}, {U"H\u0323", 0x1E25},  // ḥ
    {U"y\u0307", 0x1E8F}, {U"\u1E8E", 0x1E8F}, {U"Y\u0307", 0x1E8F},  // ẏ
};
// clang-format on

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
// Gurmukhi and Devanagari letter for letter, from the Unicode Gurmukhi and Devanagari charts: the
// two blocks share their layout, and each row pairs the letters at the same place. The Gurmukhi
// column holds a nukta letter precomposed; the Devanagari column is in NFC, where the nukta
// letters क़ to य़ are a consonant and U+093C but ळ is one code point. Rows that go one way only
// say so; the signs whose choice depends on their neighbours are rules in devanagari.cpp. ੴ, a
// symbol rather than letters, and ੲ ੳ without a sign have no row and are kept as they are.
#pragma once

#include <string_view>

namespace tolmerin {

enum class Way
{
    Both,
    ToDevanagari, // Devanagari has no letter of its own: read back as the row that goes both ways
    ToGurmukhi, // a Devanagari letter that Gurmukhi lacks, in its usual Punjabi spelling
};

struct DevanagariRow
{
    std::u32string_view gurmukhi;
    std::u32string_view devanagari;
    Way way;
};

// clang-format off
inline constexpr DevanagariRow devanagariRows[] = {
//   Gurmukhi        Devanagari          way
    {U"\u0A03",      U"\u0903",          Way::Both},          // ਃ ः VISARGA
    {U"\u0A05",      U"\u0905",          Way::Both},          // ਅ अ A
    {U"\u0A06",      U"\u0906",          Way::Both},          // ਆ आ AA
    {U"\u0A07",      U"\u0907",          Way::Both},          // ਇ इ I
    {U"\u0A08",      U"\u0908",          Way::Both},          // ਈ ई II
    {U"\u0A09",      U"\u0909",          Way::Both},          // ਉ उ U
    {U"\u0A0A",      U"\u090A",          Way::Both},          // ਊ ऊ UU
    {U"\u0A0F",      U"\u090F",          Way::Both},          // ਏ ए EE / E
    {U"\u0A10",      U"\u0910",          Way::Both},          // ਐ ऐ AI
    {U"\u0A13",      U"\u0913",          Way::Both},          // ਓ ओ OO / O
    {U"\u0A14",      U"\u0914",          Way::Both},          // ਔ औ AU
    {U"\u0A15",      U"\u0915",          Way::Both},          // ਕ क KA
    {U"\u0A16",      U"\u0916",          Way::Both},          // ਖ ख KHA
    {U"\u0A17",      U"\u0917",          Way::Both},          // ਗ ग GA
    {U"\u0A18",      U"\u0918",          Way::Both},          // ਘ घ GHA
    {U"\u0A19",      U"\u0919",          Way::Both},          // ਙ ङ NGA
    {U"\u0A1A",      U"\u091A",          Way::Both},          // ਚ च CA
    {U"\u0A1B",      U"\u091B",          Way::Both},          // ਛ छ CHA
    {U"\u0A1C",      U"\u091C",          Way::Both},          // ਜ ज JA
    {U"\u0A1D",      U"\u091D",          Way::Both},          // ਝ झ JHA
    {U"\u0A1E",      U"\u091E",          Way::Both},          // ਞ ञ NYA
    {U"\u0A1F",      U"\u091F",          Way::Both},          // ਟ ट TTA
    {U"\u0A20",      U"\u0920",          Way::Both},          // ਠ ठ TTHA
    {U"\u0A21",      U"\u0921",          Way::Both},          // ਡ ड DDA
    {U"\u0A22",      U"\u0922",          Way::Both},          // ਢ ढ DDHA
    {U"\u0A23",      U"\u0923",          Way::Both},          // ਣ ण NNA
    {U"\u0A24",      U"\u0924",          Way::Both},          // ਤ त TA
    {U"\u0A25",      U"\u0925",          Way::Both},          // ਥ थ THA
    {U"\u0A26",      U"\u0926",          Way::Both},          // ਦ द DA
    {U"\u0A27",      U"\u0927",          Way::Both},          // ਧ ध DHA
    {U"\u0A28",      U"\u0928",          Way::Both},          // ਨ न NA
    {U"\u0A2A",      U"\u092A",          Way::Both},          // ਪ प PA
    {U"\u0A2B",      U"\u092B",          Way::Both},          // ਫ फ PHA
    {U"\u0A2C",      U"\u092C",          Way::Both},          // ਬ ब BA
    {U"\u0A2D",      U"\u092D",          Way::Both},          // ਭ भ BHA
    {U"\u0A2E",      U"\u092E",          Way::Both},          // ਮ म MA
    {U"\u0A2F",      U"\u092F",          Way::Both},          // ਯ य YA
    {U"\u0A30",      U"\u0930",          Way::Both},          // ਰ र RA
    {U"\u0A32",      U"\u0932",          Way::Both},          // ਲ ल LA
    {U"\u0A33",      U"\u0933",          Way::Both},          // ਲ਼ ळ LLA
    {U"\u0A35",      U"\u0935",          Way::Both},          // ਵ व VA
    {U"\u0A36",      U"\u0936",          Way::Both},          // ਸ਼ श SHA
    {U"\u0A38",      U"\u0938",          Way::Both},          // ਸ स SA
    {U"\u0A39",      U"\u0939",          Way::Both},          // ਹ ह HA
    {U"\u0A3C",      U"\u093C",          Way::Both},          // ਼ ़ NUKTA, after a letter with no row of its own
    {U"\u0A3E",      U"\u093E",          Way::Both},          // ਾ ा sign AA
    {U"\u0A3F",      U"\u093F",          Way::Both},          // ਿ ि sign I
    {U"\u0A40",      U"\u0940",          Way::Both},          // ੀ ी sign II
    {U"\u0A41",      U"\u0941",          Way::Both},          // ੁ ु sign U
    {U"\u0A42",      U"\u0942",          Way::Both},          // ੂ ू sign UU
    {U"\u0A47",      U"\u0947",          Way::Both},          // ੇ े sign EE / E
    {U"\u0A48",      U"\u0948",          Way::Both},          // ੈ ै sign AI
    {U"\u0A4B",      U"\u094B",          Way::Both},          // ੋ ो sign OO / O
    {U"\u0A4C",      U"\u094C",          Way::Both},          // ੌ ौ sign AU
    {U"\u0A4D",      U"\u094D",          Way::Both},          // ੍ ् VIRAMA
    {U"\u0A51",      U"\u0951",          Way::Both},          // ੑ ॑ UDAAT / STRESS SIGN UDATTA
    {U"\u0A59",      U"\u0916\u093C",    Way::Both},          // ਖ਼ ख़ KHHA
    {U"\u0A5A",      U"\u0917\u093C",    Way::Both},          // ਗ਼ ग़ GHHA
    {U"\u0A5B",      U"\u091C\u093C",    Way::Both},          // ਜ਼ ज़ ZA
    {U"\u0A5C",      U"\u0921\u093C",    Way::Both},          // ੜ ड़ RRA / DDDHA
    {U"\u0A5E",      U"\u092B\u093C",    Way::Both},          // ਫ਼ फ़ FA
    {U"\u0A5C\u0A4D\u0A39", U"\u0922\u093C", Way::Both},      // ੜ੍ਹ ढ़ RRA with subjoined HA / RHA
    {U"\u0A66",      U"\u0966",          Way::Both},          // ੦ ० ZERO
    {U"\u0A67",      U"\u0967",          Way::Both},          // ੧ १ ONE
    {U"\u0A68",      U"\u0968",          Way::Both},          // ੨ २ TWO
    {U"\u0A69",      U"\u0969",          Way::Both},          // ੩ ३ THREE
    {U"\u0A6A",      U"\u096A",          Way::Both},          // ੪ ४ FOUR
    {U"\u0A6B",      U"\u096B",          Way::Both},          // ੫ ५ FIVE
    {U"\u0A6C",      U"\u096C",          Way::Both},          // ੬ ६ SIX
    {U"\u0A6D",      U"\u096D",          Way::Both},          // ੭ ७ SEVEN
    {U"\u0A6E",      U"\u096E",          Way::Both},          // ੮ ८ EIGHT
    {U"\u0A6F",      U"\u096F",          Way::Both},          // ੯ ९ NINE
    {U"\u0A76",      U"\u0970",          Way::Both},          // ੶ ॰ ABBREVIATION SIGN
    // Signs Devanagari has no letter for.
    {U"\u0A01",      U"\u0901",          Way::ToDevanagari},  // ਁ ँ ADAK BINDI / CANDRABINDU
    {U"\u0A75",      U"\u094D\u092F",    Way::ToDevanagari},  // ੵ ्य YAKASH, a subjoined ya
    // Devanagari letters Gurmukhi lacks.
    {U"\u0A05",      U"\u0904",          Way::ToGurmukhi},    // ਅ ऄ SHORT A
    {U"\u0A30\u0A3F", U"\u090B",         Way::ToGurmukhi},    // ਰਿ ऋ VOCALIC R
    {U"\u0A32\u0A3F", U"\u090C",         Way::ToGurmukhi},    // ਲਿ ऌ VOCALIC L
    {U"\u0A10",      U"\u090D",          Way::ToGurmukhi},    // ਐ ऍ CANDRA E
    {U"\u0A0F",      U"\u090E",          Way::ToGurmukhi},    // ਏ ऎ SHORT E
    {U"\u0A06",      U"\u0911",          Way::ToGurmukhi},    // ਆ ऑ CANDRA O, as in ਕਾਲਜ
    {U"\u0A13",      U"\u0912",          Way::ToGurmukhi},    // ਓ ऒ SHORT O
    {U"\u0A28",      U"\u0929",          Way::ToGurmukhi},    // ਨ ऩ NNNA
    {U"\u0A30",      U"\u0931",          Way::ToGurmukhi},    // ਰ ऱ RRA
    {U"\u0A33",      U"\u0934",          Way::ToGurmukhi},    // ਲ਼ ऴ LLLA
    {U"\u0A36",      U"\u0937",          Way::ToGurmukhi},    // ਸ਼ ष SSA
    {U"\u0A4D\u0A30\u0A3F", U"\u0943",   Way::ToGurmukhi},    // ੍ਰਿ ृ sign VOCALIC R, as in ਕ੍ਰਿਪਾ
    {U"\u0A4D\u0A30\u0A40", U"\u0944",   Way::ToGurmukhi},    // ੍ਰੀ ॄ sign VOCALIC RR
    {U"\u0A48",      U"\u0945",          Way::ToGurmukhi},    // ੈ ॅ sign CANDRA E, as in ਬੈਟ
    {U"\u0A47",      U"\u0946",          Way::ToGurmukhi},    // ੇ ॆ sign SHORT E
    {U"\u0A3E",      U"\u0949",          Way::ToGurmukhi},    // ਾ ॉ sign CANDRA O, as in ਡਾਕਟਰ
    {U"\u0A4B",      U"\u094A",          Way::ToGurmukhi},    // ੋ ॊ sign SHORT O
    {U"\u0A2F",      U"\u092F\u093C",    Way::ToGurmukhi},    // ਯ य़ YYA
    {U"\u0A30\u0A40", U"\u0960",         Way::ToGurmukhi},    // ਰੀ ॠ VOCALIC RR
    {U"\u0A15\u0A36", U"\u0915\u094D\u0937", Way::ToGurmukhi}, // ਕਸ਼ क्ष KSSA, as in ਕਸ਼ਮਾ
    {U"\u0A17\u0A3F", U"\u091C\u094D\u091E", Way::ToGurmukhi}, // ਗਿ ज्ञ JNYA, its vowel then a letter: ਗਿਆਨ
};
// clang-format on

// The Devanagari that a Gurmukhi nasal sign becomes. Tippi writes a nasal consonant before a stop
// or a doubled nasal (ਪੰਜਾਬ, ਕੰਮ), which Hindi writes with anusvara. Bindi nasalises its vowel;
// Hindi writes that with candrabindu where the vowel leaves the headline free and with anusvara
// where a mark above the headline leaves no room (हाँ, but मैं).
inline constexpr char32_t kAnusvara = 0x0902;
inline constexpr char32_t kCandrabindu = 0x0901;

// clang-format off
// The vowels after which bindi is candrabindu: the inherent a (0 here) and those whose Devanagari
// puts nothing above the headline.
inline constexpr char32_t headlineFreeVowels[] = {
    0, 0x0A05, 0x0A06, 0x0A07, 0x0A09, 0x0A0A, 0x0A0F, // ਅ ਆ ਇ ਉ ਊ ਏ : अ आ इ उ ऊ ए
    0x0A3E, 0x0A41, 0x0A42,                            // ਾ ੁ ੂ : ा ु ू
};
// clang-format on

} // namespace tolmerin

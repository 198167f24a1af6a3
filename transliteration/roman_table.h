// SPDX-License-Identifier: GPL-3.0-or-later
// Gurmukhi in plain Latin letters, as names and addresses are spelt in English: no diacritics,
// the letters of the usual English spellings (ਚ ch, ਛ chh, ਟ and ਤ t, ੀ ee, ੂ oo), each word with a
// capital. The rules that depend on neighbours are in roman.cpp:
//   - the inherent a is not written at the end of a word, nor between two spoken vowels where one
//     consonant stands on either side (ਹਰਪ੍ਰੀਤ Harpreet, ਅੰਮ੍ਰਿਤਸਰ Amritsar), read from the right;
//   - ੀ and ੂ end a word as i and u (ਮੋਹਾਲੀ Mohali, ਸੰਧੂ Sandhu);
//   - ਵ after a consonant whose vowel is not spoken is w (ਫਗਵਾੜਾ Phagwara);
//   - tippi and bindi are n, m before ਪ ਫ ਬ ਭ ਮ, and nothing before a cluster of ਮ or ਨ;
//   - addak doubles a consonant written with one letter (ਗਿੱਲ Gill), not a pair (ਸਿੱਧੂ Sidhu);
//   - ਿ before ਹ, and an inherent a before ਹਿ, are e (ਫ਼ਤਿਹ Fateh, ਮਹਿਤਾ Mehta).
// Words with an established spelling and the endings of compound names are tables below.
#pragma once

#include <string_view>

namespace tolmerin {

struct RomanRow
{
    std::u32string_view gurmukhi;
    std::u32string_view latin;
    std::u32string_view latinAtEnd; // at the end of a word, where it differs
};

// clang-format off
inline constexpr RomanRow romanRows[] = {
    {U"\u0A05",       U"a",   U""},      // ਅ
    {U"\u0A06",       U"a",   U""},      // ਆ
    {U"\u0A3E",       U"a",   U""},      // ਾ
    {U"\u0A07",       U"i",   U""},      // ਇ
    {U"\u0A3F",       U"i",   U""},      // ਿ
    {U"\u0A08",       U"ee",  U"i"},     // ਈ
    {U"\u0A40",       U"ee",  U"i"},     // ੀ
    {U"\u0A09",       U"u",   U""},      // ਉ
    {U"\u0A41",       U"u",   U""},      // ੁ
    {U"\u0A0A",       U"oo",  U"u"},     // ਊ
    {U"\u0A42",       U"oo",  U"u"},     // ੂ
    {U"\u0A0F",       U"e",   U""},      // ਏ
    {U"\u0A47",       U"e",   U""},      // ੇ
    {U"\u0A10",       U"ai",  U""},      // ਐ
    {U"\u0A48",       U"ai",  U""},      // ੈ
    {U"\u0A13",       U"o",   U""},      // ਓ
    {U"\u0A4B",       U"o",   U""},      // ੋ
    {U"\u0A14",       U"au",  U""},      // ਔ
    {U"\u0A4C",       U"au",  U""},      // ੌ
    {U"\u0A72",       U"i",   U""},      // ੲ without a sign
    {U"\u0A73",       U"u",   U""},      // ੳ without a sign
    {U"\u0A15",       U"k",   U""},      // ਕ
    {U"\u0A16",       U"kh",  U""},      // ਖ
    {U"\u0A17",       U"g",   U""},      // ਗ
    {U"\u0A18",       U"gh",  U""},      // ਘ
    {U"\u0A19",       U"ng",  U""},      // ਙ
    {U"\u0A1A",       U"ch",  U""},      // ਚ
    {U"\u0A1B",       U"chh", U""},      // ਛ
    {U"\u0A1C",       U"j",   U""},      // ਜ
    {U"\u0A1D",       U"jh",  U""},      // ਝ
    {U"\u0A1E",       U"n",   U""},      // ਞ
    {U"\u0A1F",       U"t",   U""},      // ਟ
    {U"\u0A20",       U"th",  U""},      // ਠ
    {U"\u0A21",       U"d",   U""},      // ਡ
    {U"\u0A22",       U"dh",  U""},      // ਢ
    {U"\u0A23",       U"n",   U""},      // ਣ
    {U"\u0A24",       U"t",   U""},      // ਤ
    {U"\u0A25",       U"th",  U""},      // ਥ
    {U"\u0A26",       U"d",   U""},      // ਦ
    {U"\u0A27",       U"dh",  U""},      // ਧ
    {U"\u0A28",       U"n",   U""},      // ਨ
    {U"\u0A2A",       U"p",   U""},      // ਪ
    {U"\u0A2B",       U"ph",  U""},      // ਫ
    {U"\u0A2C",       U"b",   U""},      // ਬ
    {U"\u0A2D",       U"bh",  U""},      // ਭ
    {U"\u0A2E",       U"m",   U""},      // ਮ
    {U"\u0A2F",       U"y",   U""},      // ਯ
    {U"\u0A30",       U"r",   U""},      // ਰ
    {U"\u0A32",       U"l",   U""},      // ਲ
    {U"\u0A33",       U"l",   U""},      // ਲ਼
    {U"\u0A35",       U"v",   U""},      // ਵ
    {U"\u0A36",       U"sh",  U""},      // ਸ਼
    {U"\u0A38",       U"s",   U""},      // ਸ
    {U"\u0A39",       U"h",   U""},      // ਹ
    {U"\u0A59",       U"kh",  U""},      // ਖ਼
    {U"\u0A5A",       U"gh",  U""},      // ਗ਼
    {U"\u0A5B",       U"z",   U""},      // ਜ਼
    {U"\u0A5C",       U"r",   U""},      // ੜ
    {U"\u0A5E",       U"f",   U""},      // ਫ਼
    {U"\u0A15\u0A3C", U"q",   U""},      // ਕ਼
    {U"\u0A75",       U"y",   U""},      // ੵ yakash
    {U"\u0A03",       U"h",   U""},      // ਃ visarga
    {U"\u0A74",       U"Ik Onkar", U""}, // ੴ
    {U"\u0A66",       U"0",   U""},      // ੦
    {U"\u0A67",       U"1",   U""},      // ੧
    {U"\u0A68",       U"2",   U""},      // ੨
    {U"\u0A69",       U"3",   U""},      // ੩
    {U"\u0A6A",       U"4",   U""},      // ੪
    {U"\u0A6B",       U"5",   U""},      // ੫
    {U"\u0A6C",       U"6",   U""},      // ੬
    {U"\u0A6D",       U"7",   U""},      // ੭
    {U"\u0A6E",       U"8",   U""},      // ੮
    {U"\u0A6F",       U"9",   U""},      // ੯
    {U"\u0A76",       U".",   U""},      // ੶ abbreviation sign
    {U"\u0964",       U".",   U""},      // । danda
    {U"\u0965",       U".",   U""},      // ॥ double danda
};

struct RomanSpelling
{
    std::u32string_view gurmukhi;
    std::u32string_view latin;
};

// Words whose English spelling is older than any rule: the names on road signs, maps and
// passports.
inline constexpr RomanSpelling establishedSpellings[] = {
    {U"ਪੰਜਾਬ",       U"Punjab"},
    {U"ਪੰਜਾਬੀ",      U"Punjabi"},
    {U"ਵਾਹਿਗੁਰੂ",     U"Waheguru"},
    {U"ਗੁਰਦੁਆਰਾ",    U"Gurdwara"},
    {U"ਦਿੱਲੀ",       U"Delhi"},
    {U"ਕਪੂਰਥਲਾ",     U"Kapurthala"},
    {U"ਸੰਗਰੂਰ",      U"Sangrur"},
    {U"ਮੁਕਤਸਰ",      U"Muktsar"},
    {U"ਹੁਸ਼ਿਆਰਪੁਰ",   U"Hoshiarpur"},
    {U"ਗਰੇਵਾਲ",      U"Grewal"},
    {U"ਬਰਾੜ",        U"Brar"},
};

// The last parts of compound names. The part before one is spelt as a word of its own, so that
// its last a goes (ਹਰ|ਭਜਨ Harbhajan, not Harabhjan); the part itself by the rules, or as given.
// A part that begins with a vowel sign takes the consonant before it as its own.
inline constexpr RomanSpelling nameEndings[] = {
    {U"ਪ੍ਰੀਤ",  U""},       // ਹਰਪ੍ਰੀਤ, ਜਸਪ੍ਰੀਤ
    {U"ਜੀਤ",   U""},       // ਅਮਰਜੀਤ, ਪਰਮਜੀਤ
    {U"ਦੀਪ",   U""},       // ਕੁਲਦੀਪ, ਅਮਨਦੀਪ
    {U"ਮੀਤ",   U""},       // ਗੁਰਮੀਤ
    {U"ਭਜਨ",   U""},       // ਹਰਭਜਨ
    {U"ਚਰਨ",   U""},       // ਹਰਚਰਨ
    {U"ਬਚਨ",   U""},       // ਗੁਰਬਚਨ
    {U"ਗੜ੍ਹ",   U""},       // ਫ਼ਤਿਹਗੜ੍ਹ, ਚੰਡੀਗੜ੍ਹ
    {U"ਵਾਲ",   U"wal"},    // ਧਾਲੀਵਾਲ
    {U"ਵਾਲਾ",  U"wala"},
    {U"ਵਾਲੀ",  U"wali"},
    {U"ਿੰਦਰ",  U"inder"},  // ਜਸਵਿੰਦਰ, ਰੁਪਿੰਦਰ
};
// clang-format on

} // namespace tolmerin

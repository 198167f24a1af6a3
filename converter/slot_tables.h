// SPDX-License-Identifier: GPL-3.0-or-later
// The glyph slots and the eight slot tables: for every slot, the code that text in each encoding
// holds for it. nil marks a table that has no entry for the slot; a stored 0 is an entry that gives
// the slot no code (it still counts for the length of a code array).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tolmerin {

using Slot = std::uint8_t;
using Code = std::int32_t;

inline constexpr Code nil = -1;
inline constexpr std::size_t kSlotCount = 187; // slots 0 to 186

enum class Column : std::size_t
{
    Unicode,
    AnmolLipi,
    DrChatrikWeb,
    Awaze,
    Satluj,
    Asees,
    Joy,
    GurbaniLipi,
};
inline constexpr std::size_t kColumnCount = 8;

struct SlotRow
{
    Slot slot;
    std::array<Code, kColumnCount> code;
};

// clang-format off
inline constexpr SlotRow slotRows[] = {
//  slot, {Unicode, AnmolLipi, DrChatrikWeb, Awaze, Satluj, Asees, Joy, GurbaniLipi}
    {   0, { 2676,   nil,   nil,   nil,   253,   197,   733,   nil}},  // U+0A74 GURMUKHI EK ONKAR
    {   1, {  nil,    60,   195,   nil,   nil,  8249,   nil,   nil}},  // = U+0A74 (groups 9, 12, 46)
    {   2, {  nil,    62,   196,   nil,   nil,   nil,   nil,   nil}},  // in [1, 2] = U+0A74 (groups 9, 12, 46)
    {   3, {  nil,   nil,   nil,   nil,   nil,   198,   nil,   nil}},  // group 10; = U+0A74 (group 12)
    {   4, {  nil,   197,   nil,   nil,   nil,   nil,   nil,   nil}},  // group 10; = U+0A74 (group 12)
    {   5, {  nil,   198,   nil,   nil,   nil,   nil,   nil,   nil}},  // in [4, 5] (group 10); in [4, 5] = U+0A74 (group 12)
    {   6, {  nil,   161,   nil,   247,   nil,   161,   nil,   nil}},  // group 11; = U+0A74 (group 12)
    {   7, {  nil,   nil,   nil,   nil,   nil,   229,   nil,   nil}},  // = U+0A74 (group 12)
    {   8, {  nil,   nil,   nil,   nil,   nil,    62,   nil,   nil}},  // = U+0A74 (group 12)
    {   9, {  nil,   nil,   nil,   216,   nil,   nil,   nil,   nil}},  // = U+0A13 (group 29); in [127, 9] = U+0A74 (groups 9, 12)
    {  10, {  nil,   nil,   nil,   163,   nil,   nil,   nil,   nil}},  // = U+0A13 (group 29); in [127, 10] (group 10); in [127, 10] = U+0A74 (group 12)
    {  11, { 2675,    97,    65,   117,   192,    84,    84,   nil}},  // U+0A73 GURMUKHI URA
    {  12, { 2569,   nil,   nil,   nil,   nil,   nil,   nil,   nil}},  // U+0A09 GURMUKHI LETTER U
    {  13, {  nil,   nil,   nil,   170,   nil,   nil,  8482,   nil}},  // = U+0A09 U+0A02 (group 71)
    {  14, { 2570,   nil,   nil,   nil,   nil,   nil,   nil,   nil}},  // U+0A0A GURMUKHI LETTER UU
    {  15, { 2579,    69,   nil,   111,   250,    85,    85,   nil}},  // U+0A13 GURMUKHI LETTER OO
    {  16, {  nil,   nil,   nil,   nil,   nil,   nil,   729,   nil}},  // = U+0A13 (groups 28, 29)
    {  17, { 2565,    65,    97,    97,   193,   110,   110,   nil}},  // U+0A05 GURMUKHI LETTER A
    {  18, { 2566,   nil,   nil,   nil,   nil,   nil,   nil,   nil}},  // U+0A06 GURMUKHI LETTER AA
    {  19, { 2576,   nil,   nil,   nil,   nil,   nil,   nil,   nil}},  // U+0A10 GURMUKHI LETTER AI
    {  20, { 2580,   nil,   nil,   nil,   nil,   nil,   nil,   nil}},  // U+0A14 GURMUKHI LETTER AU
    {  21, { 2674,   101,   101,   101,   194,    74,    74,   nil}},  // U+0A72 GURMUKHI IRI
    {  22, { 2567,   nil,   nil,   nil,   nil,   nil,   nil,   nil}},  // U+0A07 GURMUKHI LETTER I
    {  23, { 2568,   nil,   nil,   nil,   nil,   nil,   nil,   nil}},  // U+0A08 GURMUKHI LETTER II
    {  24, { 2575,   nil,   nil,   180,   nil,   nil,   nil,   nil}},  // U+0A0F GURMUKHI LETTER EE
    {  25, { 2616,   115,   115,   115,   195,    59,    59,   nil}},  // U+0A38 GURMUKHI LETTER SA
    {  26, { 2617,   104,   104,   104,   212,   106,   106,   nil}},  // U+0A39 GURMUKHI LETTER HA
    {  27, { 2581,   107,   107,    99,   213,   101,   101,   nil}},  // U+0A15 GURMUKHI LETTER KA
    {  28, { 2582,    75,    75,   107,   214,   121,   121,   nil}},  // U+0A16 GURMUKHI LETTER KHA
    {  29, { 2583,   103,   103,   103,   215,   114,   114,   nil}},  // U+0A17 GURMUKHI LETTER GA
    {  30, { 2584,    71,    71,    71,   216,   120,   120,   nil}},  // U+0A18 GURMUKHI LETTER GHA
    {  31, { 2585,   124,   213,    76,   217,    67,    67,   nil}},  // U+0A19 GURMUKHI LETTER NGA
    {  32, { 2586,    99,    99,    67,   218,   117,   117,   nil}},  // U+0A1A GURMUKHI LETTER CA
    {  33, { 2587,    67,    67,   120,   219,    83,    83,   nil}},  // U+0A1B GURMUKHI LETTER CHA
    {  34, { 2588,   106,   106,   106,   220,   105,   105,   nil}},  // U+0A1C GURMUKHI LETTER JA
    {  35, { 2589,    74,    74,    74,   222,    77,    77,   nil}},  // U+0A1D GURMUKHI LETTER JHA
    {  36, { 2590,    92,   214,    77,   223,    82,    82,   nil}},  // U+0A1E GURMUKHI LETTER NYA
    {  37, { 2591,   116,   116,   116,   224,    78,    78,   nil}},  // U+0A1F GURMUKHI LETTER TTA
    {  38, { 2592,    84,    84,    84,   225,   109,   109,   nil}},  // U+0A20 GURMUKHI LETTER TTHA
    {  39, { 2593,   102,   122,    68,   226,   118,   118,   nil}},  // U+0A21 GURMUKHI LETTER DDA
    {  40, { 2594,    70,    90,    81,   227,    89,    89,   nil}},  // U+0A22 GURMUKHI LETTER DDHA
    {  41, { 2595,   120,   120,    78,   228,    68,    68,   nil}},  // U+0A23 GURMUKHI LETTER NNA
    {  42, { 2596,   113,   113,    86,   229,   115,   115,   nil}},  // U+0A24 GURMUKHI LETTER TA
    {  43, { 2597,    81,    81,    87,   230,    69,    69,   nil}},  // U+0A25 GURMUKHI LETTER THA
    {  44, { 2598,   100,   100,   100,   231,   100,   100,   nil}},  // U+0A26 GURMUKHI LETTER DA
    {  45, { 2599,    68,    68,    89,   232,    88,    88,   nil}},  // U+0A27 GURMUKHI LETTER DHA
    {  46, { 2600,   110,   110,   110,   233,    66,    66,   nil}},  // U+0A28 GURMUKHI LETTER NA
    {  47, { 2602,   112,   112,   112,   234,   103,   103,   nil}},  // U+0A2A GURMUKHI LETTER PA
    {  48, { 2603,    80,    80,   102,   235,    99,    99,   nil}},  // U+0A2B GURMUKHI LETTER PHA
    {  49, { 2604,    98,    98,    98,   236,   112,   112,   nil}},  // U+0A2C GURMUKHI LETTER BA
    {  50, { 2605,    66,    66,    66,   237,    71,    71,   nil}},  // U+0A2D GURMUKHI LETTER BHA
    {  51, { 2606,   109,   109,   109,   238,   119,   119,   nil}},  // U+0A2E GURMUKHI LETTER MA
    {  52, { 2607,    88,    88,   121,   239,    58,    58,   nil}},  // U+0A2F GURMUKHI LETTER YA
    {  53, { 2608,   114,   114,   114,   240,   111,   111,   nil}},  // U+0A30 GURMUKHI LETTER RA
    {  54, { 2610,   108,   108,   108,   241,    98,    98,   nil}},  // U+0A32 GURMUKHI LETTER LA
    {  55, { 2613,   118,   118,   118,   242,   116,   116,   nil}},  // U+0A35 GURMUKHI LETTER VA
    {  56, { 2652,    86,    86,    82,   243,    86,    86,   nil}},  // U+0A5C GURMUKHI LETTER RRA
    {  57, { 2614,    83,   200,    83,   244,    80,   217,   nil}},  // U+0A36 GURMUKHI LETTER SHA
    {  58, { 2649,    94,   201,    75,   245,    92,   305,   nil}},  // U+0A59 GURMUKHI LETTER KHHA
    {  59, { 2650,    90,   202,    90,   246,   125,   710,   nil}},  // U+0A5A GURMUKHI LETTER GHHA
    {  60, { 2651,   122,   203,   122,   247,    73,   732,   nil}},  // U+0A5B GURMUKHI LETTER ZA
    {  61, { 2654,    38,   204,    70,   248,   124,   175,   nil}},  // U+0A5E GURMUKHI LETTER FA
    {  62, { 2611,    76,   220,   nil,   255,    43,   711,   nil}},  // U+0A33 GURMUKHI LETTER LLA
    {  63, { 2620,   230,   230,   230,   nil,    97,   nil,   nil}},  // U+0A3C GURMUKHI SIGN NUKTA
    {  64, {  nil,   nil,    76,   nil,   nil,   nil,   nil,   nil}},  // = U+0A3C (group 47); in [69, 64] and [64, 118, 53] = U+0A3C U+0A4D U+0A30 (group 8)
    {  65, {  nil,    46,    91,    80,   nil,    72,   nil,   nil}},  // 
    {  66, {  nil,    72,    72,    72,   nil,    81,    81,   nil}},  // = U+0A4D U+0A39 (group 0)
    {  67, {  nil,   nil,   nil,   nil,   nil,   nil,  8721,   nil}},  // = U+0A4D U+0A39 (group 0)
    {  68, {  nil,   167,   nil,   nil,   nil,   167,   nil,   nil}},  // = U+0A4D U+0A39 U+0A42 (group 52)
    {  69, {  nil,    82,    82,   113,   204,   113,   195,   nil}},  // = U+0A4D U+0A30 (group 1); in [69, 63] and [69, 64] = U+0A3C U+0A4D U+0A30 (group 8); in [27, 69] = U+0A15 U+0A4D U+0A30 (group 63)
    {  70, {  nil,   nil,   nil,   nil,   122,   174,   113,   nil}},  // = U+0A4D U+0A30 (group 1)
    {  71, {  nil,   174,   nil,   nil,   nil,   nil,   nil,   nil}},  // = U+0A3C U+0A4D U+0A30 (group 8)
    {  72, {  nil,   231,   nil,   231,   123,   231,   nil,   nil}},  // = U+0A4D U+0A1A (group 2)
    {  73, {  nil,  8224,   nil,  8224,   124,  8224,   nil,   nil}},  // = U+0A4D U+0A1F (group 3)
    {  74, {  nil,   205,   nil,    88,   201,    95,    96,   nil}},  // = U+0A4D U+0A35 (group 4)
    {  75, {  nil,   nil,   nil,   nil,   nil,   nil,  8230,   nil}},  // = U+0A4D U+0A35 (group 4)
    {  76, {  nil,   207,   nil,   207,   nil,   207,   nil,   nil}},  // = U+0A4D U+0A2F U+0A4D U+0A2F (group 5)
    {  77, {  nil,   339,   nil,   339,   125,   339,   nil,   nil}},  // = U+0A4D U+0A24 (group 6)
    {  78, {  nil,   732,   nil,   732,   165,   732,   nil,   nil}},  // = U+0A4D U+0A28 (group 7)
    {  79, {  nil,   206,   nil,   nil,   nil,   206,  8250,   nil}},  // = U+0A4D U+0A2F (group 20)
    {  80, {  nil,   nil,   nil,   119,   nil,   nil,   nil,   nil}},  // 
    {  81, {  nil,   nil,   nil,   nil,   167,   nil,   nil,   nil}},  // = U+0A70 (group 48)
    {  82, { 2672,    77,    77,    42,   191,   122,   122,   nil}},  // U+0A70 GURMUKHI TIPPI
    {  83, {  nil,   nil,    83,   nil,   nil,   nil,   248,   nil}},  // = U+0A70 (group 48); = U+0A32 U+0A70 (group 67)
    {  84, {  nil,   nil,   nil,    94,   nil,   nil,  8805,   nil}},  // = U+0A70 (group 48)
    {  85, { 2562,    78,    78,    58,   186,    65,   nil,   nil}},  // U+0A02 GURMUKHI SIGN BINDI
    {  86, {  nil,   710,   nil,   710,   nil,   710,   nil,   nil}},  // = U+0A02 (group 14)
    {  87, { 2563,   nil,   nil,   nil,   nil,   nil,   nil,   nil}},  // U+0A03 GURMUKHI SIGN VISARGA
    {  88, {  nil,   nil,   nil,   nil,   nil,   nil,   230,   nil}},  // = U+0A71 (group 45)
    {  89, {  nil,    96,   nil,    38,   nil,    90,   186,   nil}},  // = U+0A71 (group 45)
    {  90, { 2673,   126,   119,    37,   nil,   126,   nil,   nil}},  // U+0A71 GURMUKHI ADDAK
    {  91, {  nil,   164,    87,   nil,   nil,   164,   nil,   nil}},  // = U+0A71 (groups 44, 45)
    {  92, {  nil,  2561,  2561,  2561,   nil,   nil,   nil,   nil}},  // = U+0A71 U+0A02 (group 21)
    {  93, { 2677,   nil,   nil,   nil,   nil,   nil,   nil,   nil}},  // U+0A75 GURMUKHI SIGN YAKASH
    {  94, { 2622,   119,   102,    65,   197,   107,   107,   nil}},  // U+0A3E GURMUKHI VOWEL SIGN AA
    {  95, {  nil,   nil,   nil,   nil,   nil,   nil,  8776,   nil}},  // = U+0A3E (group 19)
    {  96, {  nil,    87,    70,    59,   187,    75,   170,   nil}},  // = U+0A3E U+0A02 (group 43); in [17, 96] = U+0A06 U+0A02 (group 23)
    {  97, { 2623,   105,   105,   105,   199,   102,   102,   nil}},  // U+0A3F GURMUKHI VOWEL SIGN I
    {  98, {  nil,   nil,   nil,   nil,   nil,   nil,   171,   nil}},  // = U+0A3F (group 16); in [98, 21] = U+0A07 (group 24)
    {  99, { 2624,    73,    73,    73,   198,   104,   104,   nil}},  // U+0A40 GURMUKHI VOWEL SIGN II
    { 100, {  nil,   nil,   nil,   nil,   nil,   nil,  8710,   nil}},  // = U+0A40 (group 15); in [100, 85] = U+0A40 U+0A02 (group 53)
    { 101, {  nil,   nil,   nil,   402,   196,   nil,    93,   nil}},  // = U+0A40 U+0A02 (group 53)
    { 102, {  nil,   nil,   nil,   nil,   nil,   nil,   402,   nil}},  // = U+0A40 U+0A02 (group 53)
    { 103, { 2625,   117,   117,    85,   nil,    91,    91,   nil}},  // U+0A41 GURMUKHI VOWEL SIGN U
    { 104, {  nil,   252,   nil,   252,   nil,   nil,  8734,   nil}},  // = U+0A41 (group 41); in [53, 104] = U+0A30 U+0A41 (group 62); in [54, 104] = U+0A32 U+0A41 (group 66); in [43, 104] = U+0A25 U+0A41 (group 68); in [32, 104] = U+0A1A U+0A41 (group 69)
    { 105, {  nil,   nil,   nil,   nil,   nil,   nil,   960,   nil}},  // = U+0A41 (group 41)
    { 106, { 2626,    85,    85,    60,   177,   123,   123,   nil}},  // U+0A42 GURMUKHI VOWEL SIGN UU
    { 107, {  nil,   168,   nil,   nil,   200,   168,   177,   nil}},  // = U+0A42 (group 40); in [54, 107] = U+0A32 U+0A42 (group 65)
    { 108, {  nil,   nil,   nil,   nil,   nil,   nil,   187,   nil}},  // = U+0A42 (group 40)
    { 109, { 2631,   121,   121,    69,   182,    47,    47,   nil}},  // U+0A47 GURMUKHI VOWEL SIGN EE
    { 110, {  nil,   nil,   nil,   nil,   nil,   nil,  8706,   nil}},  // = U+0A47 (group 17); in [21, 110] = U+0A0F (group 30)
    { 111, { 2632,    89,    89,    62,   203,    63,    63,   nil}},  // U+0A48 GURMUKHI VOWEL SIGN AI
    { 112, {  nil,   nil,   nil,   nil,   nil,   nil,    43,   nil}},  // = U+0A48 (group 18); in [17, 112] = U+0A10 (group 31)
    { 113, { 2635,   111,   111,   126,   nil,    39,   216,   nil}},  // U+0A4B GURMUKHI VOWEL SIGN OO
    { 114, {  nil,   nil,   nil,   nil,   nil,   nil,    39,   nil}},  // = U+0A4B (group 54)
    { 115, { 2636,    79,    79,    79,   207,    34,    34,   nil}},  // U+0A4C GURMUKHI VOWEL SIGN AU
    { 116, {  nil,   nil,   nil,   248,   nil,   nil,  8486,   nil}},  // = U+0A4C (group 55)
    { 117, {  nil,   nil,   nil,   nil,   nil,   nil,   339,   nil}},  // = U+0A4C (group 55); in [17, 117] = U+0A14 (group 32)
    { 118, { 2637,    64,   217,    64,   nil,   nil,   nil,   nil}},  // U+0A4D GURMUKHI SIGN VIRAMA
    { 119, { 2641,   nil,   nil,   nil,   nil,   nil,   nil,   nil}},  // U+0A51 GURMUKHI SIGN UDAAT
    { 120, { 2404,    91,    46,    46,   162,    46,   213,   nil}},  // U+0964 DEVANAGARI DANDA
    { 121, {  nil,   nil,   nil,   162,   nil,   nil,   nil,   nil}},  // = U+0964 (group 42)
    { 122, {  nil,   nil,   124,   nil,   205,   nil,    46,   nil}},  // = U+0964 (group 42)
    { 123, {  nil,   nil,   187,   nil,   nil,   nil,   nil,   nil}},  // = U+0964 (group 42)
    { 124, { 2405,    93,    93,   124,   163,    93,   nil,   nil}},  // U+0965 DEVANAGARI DOUBLE DANDA
    { 125, {  nil,   210,   171,   nil,   168,   210,   nil,   nil}},  // = U+0965 (group 39)
    { 126, { 2662,   250,   250,  8218,    48,   250,   160,    48}},  // U+0A66 GURMUKHI DIGIT ZERO
    { 127, { 2663,   241,   241,  8260,    49,   241,   161,    49}},  // U+0A67 GURMUKHI DIGIT ONE
    { 128, {  nil,   nil,   nil,   nil,   nil,   nil,    73,   nil}},  // = U+0A67 (group 13)
    { 129, { 2664,   242,   242,   164,    50,   242,   162,    50}},  // U+0A68 GURMUKHI DIGIT TWO
    { 130, { 2665,   243,   243,  8249,    51,   243,   163,    51}},  // U+0A69 GURMUKHI DIGIT THREE
    { 131, { 2666,   244,   244,  8250,    52,   244,   164,    52}},  // U+0A6A GURMUKHI DIGIT FOUR
    { 132, { 2667,   245,   245, 61441,    53,   245,   nil,    53}},  // U+0A6B GURMUKHI DIGIT FIVE
    { 133, { 2668,   246,   246, 61442,    54,   246,   166,    54}},  // U+0A6C GURMUKHI DIGIT SIX
    { 134, { 2669,   247,   247,  8225,    55,   247,   167,    55}},  // U+0A6D GURMUKHI DIGIT SEVEN
    { 135, { 2670,   248,   248,   176,    56,   248,   nil,    56}},  // U+0A6E GURMUKHI DIGIT EIGHT
    { 136, { 2671,   249,   249,   nil,    57,   249,   169,    57}},  // U+0A6F GURMUKHI DIGIT NINE
    { 137, {   48,    48,    48,    48,    48,    48,    48,    48}},  // U+0030 DIGIT ZERO
    { 138, {   49,    49,    49,    49,    49,    49,    49,    49}},  // U+0031 DIGIT ONE
    { 139, {   50,    50,    50,    50,    50,    50,    50,    50}},  // U+0032 DIGIT TWO
    { 140, {   51,    51,    51,    51,    51,    51,    51,    51}},  // U+0033 DIGIT THREE
    { 141, {   52,    52,    52,    52,    52,    52,    52,    52}},  // U+0034 DIGIT FOUR
    { 142, {   53,    53,    53,    53,    53,    53,    53,    53}},  // U+0035 DIGIT FIVE
    { 143, {   54,    54,    54,    54,    54,    54,    54,    54}},  // U+0036 DIGIT SIX
    { 144, {   55,    55,    55,    55,    55,    55,    55,    55}},  // U+0037 DIGIT SEVEN
    { 145, {   56,    56,    56,    56,    56,    56,    56,    56}},  // U+0038 DIGIT EIGHT
    { 146, {   57,    57,    57,    57,    57,    57,    57,    57}},  // U+0039 DIGIT NINE
    { 147, {  nil,   402,   nil,   732,   249,   402,   728,   nil}},  // = U+0A28 U+0A42 U+0A70 (group 49)
    { 148, {  nil,   nil,   nil,   182,   nil,   nil,   nil,   nil}},  // = U+0A28 U+0A42 (group 50); in [148, 82] = U+0A28 U+0A42 U+0A70 (group 49)
    { 149, {  nil,   nil,   nil,   nil,    87,    87,   nil,   nil}},  // = U+0A30 U+0A41 (group 62)
    { 150, {  247,  8249,   nil,   nil,   nil,   nil,   nil,   nil}},  // U+00F7 DIVISION SIGN
    { 151, {  215,   191,   nil,   191,  8249,  8249,   nil,   nil}},  // U+00D7 MULTIPLICATION SIGN
    { 152, {  nil,   199,   nil,   730,   199,   199,   nil,   nil}},  // group 59
    { 154, {  nil,   338,   nil,   338,   338,   338,   nil,   nil}},  // group 51
    { 155, {  nil,  8218,   nil,   nil,   nil,  8218,   nil,   nil}},  // group 51
    { 156, {  nil,  8240,   nil,  8240,  8240,  8240,   nil,   nil}},  // group 51
    { 157, {  nil,   211,   nil,   211,   211,   211,   nil,   nil}},  // group 51
    { 158, {  nil,   212,   nil,   212,   212,   212,   nil,   nil}},  // group 51
    { 159, {  nil,  8226,   nil,  8226,   nil,   nil,   nil,   nil}},  // 
    { 160, {  255,   255,   nil,   255,   255,   255,   nil,   nil}},  // U+00FF LATIN SMALL LETTER Y WITH DIAERESIS
    { 161, {   58,    58,    58,    92,    58,    76,   nil,   nil}},  // U+003A COLON
    { 162, {  nil,   218,   218,   nil,   nil,   218,   nil,   nil}},  // = U+003A (group 60)
    { 163, {   59,    59,    59,   223,   nil,   108,   nil,   nil}},  // U+003B SEMICOLON
    { 164, {  nil,   nil,   nil,   171,   nil,   nil,   nil,   nil}},  // = U+003B (group 61)
    { 165, {  nil,   nil,   nil,  8230,   nil,   nil,   nil,   nil}},  // = U+003B (group 61)
    { 166, {  nil,   180,   nil,   180,   nil,   nil,   nil,   nil}},  // 
    { 167, {  nil,   216,   nil,   216,   206,    70,   338,   nil}},  // 
    { 168, { 8216,  8216,  8216,    96,   210,  8216,  8220,   nil}},  // U+2018 LEFT SINGLE QUOTATION MARK
    { 169, {  nil,   nil,   nil,   167,   nil,   nil,   nil,   nil}},  // = U+2018 (group 56)
    { 170, { 8217,  8217,  8217,    36,   211,  8217,  8221,   nil}},  // U+2019 RIGHT SINGLE QUOTATION MARK
    { 171, {  nil,   nil,   nil,   161,   nil,   nil,   nil,   nil}},  // = U+2019 (group 57)
    { 172, { 8220,  8220,  8220,  8482,  8482,  8220,   353,   nil}},  // U+201C LEFT DOUBLE QUOTATION MARK
    { 173, { 8221,  8221,  8221,    35,    35,  8221,    64,   nil}},  // U+201D RIGHT DOUBLE QUOTATION MARK
    { 174, {  nil,   nil,   nil,   nil,   nil,    64,   nil,   nil}},  // = U+201D (group 58)
    { 175, {  nil,   nil,   nil,    91,   nil,   nil,   nil,   nil}},  // 
    { 176, {  nil,   nil,   nil,   123,   nil,   nil,   nil,   nil}},  // 
    { 177, {  nil,   nil,   nil,    93,   nil,   nil,   nil,   nil}},  // 
    { 178, {  nil,   nil,   nil,   125,   nil,   nil,   nil,   nil}},  // 
    { 179, {  nil,   nil,   nil,   180,   180,   nil,   165,   nil}},  // = U+0A15 U+0A4D U+0A30 (group 63)
    { 180, {  nil,   nil,   nil,   172,     0,   nil,   168,   nil}},  // = U+0A32 U+0A42 (group 65)
    { 181, {  nil,   nil,   nil,   171,     0,   nil,   180,   nil}},  // = U+0A32 U+0A41 (group 66)
    { 182, {  nil,   nil,   nil,   166,     0,   nil,   nil,   nil}},  // = U+0A32 U+0A70 (group 67)
    { 183, {  nil,   nil,   nil,     0,   nil,   nil,   730,   nil}},  // = U+0A25 U+0A41 (group 68)
    { 184, {  nil,   nil,   nil,     0,   nil,   nil,   184,   nil}},  // = U+0A1A U+0A41 (group 69)
    { 185, {  nil,   nil,   nil,   nil,   nil,   nil,    87,   nil}},  // = U+0A39 U+0A48 (group 70)
    { 186, {  nil,   nil,   nil,   nil,   nil,   nil,   731,   nil}},  // = U+0A39 U+0A48 (group 70)
};
// clang-format on

// One slot table: the entries of one column of slotRows.
struct SlotTable
{
    Column column;

    constexpr Code code_at_row(std::size_t row) const
    {
        return slotRows[row].code[static_cast<std::size_t>(column)];
    }
};

inline constexpr SlotTable unicodeMapping {Column::Unicode};
inline constexpr SlotTable anmolMapping {Column::AnmolLipi};
inline constexpr SlotTable drChatrikMappings {Column::DrChatrikWeb};
inline constexpr SlotTable awazeMappings {Column::Awaze};
inline constexpr SlotTable satluj {Column::Satluj};
inline constexpr SlotTable asees {Column::Asees};
inline constexpr SlotTable joy {Column::Joy};
inline constexpr SlotTable gurbaniLipi {Column::GurbaniLipi};

namespace detail {
constexpr bool rows_are_well_formed()
{
    int previous = -1;
    for (const SlotRow& row : slotRows) {
        if (row.slot <= previous || row.slot >= kSlotCount)
            return false;
        previous = row.slot;
        for (Code code : row.code) {
            // The matcher packs keys as 16-bit lanes, so every code must fit in one.
            if (code < nil || code > 0xFFFF)
                return false;
        }
    }
    return true;
}
} // namespace detail
static_assert(detail::rows_are_well_formed(), "slot rows must ascend and hold 16-bit codes");

} // namespace tolmerin

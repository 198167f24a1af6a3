// SPDX-License-Identifier: GPL-3.0-or-later
// A realistic Unicode Punjabi text for the benchmarks: prose with vowel signs, sihari, subjoined
// RA, nukta letters, digits and punctuation, repeated to the requested number of code points.
#pragma once

#include <string>

std::u32string sample_punjabi_text(std::size_t code_points);

// A letter as an office writes it: the same prose in lines, with English names, a date, an
// e-mail address and a reference number among the Gurmukhi.
std::u32string sample_mixed_letter(std::size_t code_points);

// Verse-like lines as the large collections hold them: about 36 code points a line, words with
// sihari, aunkar, tippi and half letters, pause marks ";" between phrases and "॥" with a verse
// number at the end. The words and their order are random but fixed, so every run is the same.
std::u32string sample_corpus_lines(std::size_t code_points);

// A realistic Unicode Punjabi text for the benchmarks: prose with vowel signs, sihari, subjoined
// RA, nukta letters, digits and punctuation, repeated to the requested number of code points.
#pragma once

#include <string>

std::u32string sample_punjabi_text(std::size_t code_points);

// The characters a conversion into a legacy encoding leaves without a code of that encoding: a
// Gurmukhi sign its table lacks (Satluj has no U+0A41), or a symbol no legacy font draws. They
// come out as they went in, and the legacy font would draw something else at their place.
#pragma once

#include <string>
#include <string_view>

namespace tolmerin {

struct Unencodable
{
    std::u32string characters; // each once, in the order met
    std::size_t count = 0; // of all the places they stand
};

// Of converted, text that conversion into target gave; nothing for a Unicode or an unregistered
// target. ASCII counts as drawn: every legacy font has it.
Unencodable unencodable_characters(std::u32string_view converted, std::string_view target);

} // namespace tolmerin

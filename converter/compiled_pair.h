// SPDX-License-Identifier: GPL-3.0-or-later
// The mapper and matcher of one ordered pair of registered encodings, built the first time the pair
// is asked for and kept while the program runs, so that converting many short texts (the window's
// stretches, a document's runs, a PDF's spans) costs per character what one long text does.
#pragma once

#include "mapper.h"
#include "matcher.h"

#include <string_view>

namespace tolmerin {

struct CompiledPair
{
    CompiledPair(const FontConfig& to_cfg, const FontConfig& from_cfg);
    CompiledPair(const CompiledPair&) = delete; // the matcher refers to the mapper
    CompiledPair& operator=(const CompiledPair&) = delete;

    const MapperConfig mapper;
    const Matcher matcher;
};

// The pair that converts from_font into to_font, or nullptr when either name is not registered.
// Safe to call from any number of threads.
const CompiledPair* compiled_pair(std::string_view to_font, std::string_view from_font);

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
// The encoding names the command line takes: the registered names, the window's dropdown labels
// and "Unicode"/"UTF-8" for Unicode Gurmukhi, matched ignoring letter case, spaces, hyphens and
// underscores; and the nearest registered name to one that matches none.
#pragma once

#include <optional>
#include <string>

namespace tolmerin {

// The registered encoding name meant by given, or nothing.
std::optional<std::string> registered_encoding(const std::string& given);

// The registered name closest to given in spelling, for a suggestion; empty when none is close.
std::string nearest_encoding(const std::string& given);

// The transliteration script given names ("Devanagari", "iso 15919"...), by its own name.
std::optional<std::string> script_name(const std::string& given);

} // namespace tolmerin

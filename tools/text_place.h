// SPDX-License-Identifier: GPL-3.0-or-later
// Places in a text by line and column, both counted from 1, a column in characters, as an editor
// shows them; a line feed ends a line.
#pragma once

#include <algorithm>
#include <string_view>

namespace tolmerin {

struct TextPlace
{
    std::size_t line = 1;
    std::size_t column = 1;
};

// The place right after text, when text begins at start.
inline TextPlace place_after(TextPlace start, std::u32string_view text)
{
    const std::size_t last_feed = text.rfind(U'\n');
    if (last_feed == std::u32string_view::npos)
        return {start.line, start.column + text.size()};
    return {start.line + std::size_t(std::count(text.begin(), text.end(), U'\n')),
        text.size() - last_feed};
}

// The place that within, a place in a text that begins at start, is in the whole.
inline TextPlace place_from(TextPlace start, TextPlace within)
{
    return {start.line + within.line - 1,
        within.line == 1 ? start.column + within.column - 1 : within.column};
}

} // namespace tolmerin

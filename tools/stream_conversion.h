// SPDX-License-Identifier: GPL-3.0-or-later
// Converts UTF-8 input of any size to UTF-8 output in bounded memory: the input, the files in order
// as one text, is read in blocks and cut into chunks where the conversion (and the clean-up) of
// the pieces gives the same as of the whole; the chunks convert on one or several threads and are
// written in order. The output equals that of converting the whole input at once.
#pragma once

#include "text_place.h"

#include <cstdio>
#include <optional>
#include <string>
#include <unencodable.h>
#include <vector>

namespace tolmerin {

// A place in the input: the index of its file among the names (0 for standard input), and the
// line and column in that file.
struct InputPlace
{
    std::size_t source = 0;
    TextPlace place;
};

struct StreamRequest
{
    std::string from;
    std::string to;
    bool sanitize = false; // clean the text first, as sanitize_unicode does with the whole
    unsigned jobs = 0; // threads; 0: one for small input, one per core past a few megabytes
    std::size_t chunk_code_points = 64 * 1024; // the size a chunk is cut at, at least, about
    std::size_t hold_back_bytes = 4 * 1024 * 1024; // input read before output and threads start
    std::string output_name = "standard output"; // how a failure to write names the output
    // Out of Unicode into a legacy encoding: convert the Gurmukhi stretches only, keeping the
    // rest as typed (gurmukhi_stretches), as the window does; otherwise the whole text converts.
    bool keep_other_scripts = false;
    // When set, gathers what the converted text holds that the target has no code for.
    Unencodable* unencodable = nullptr;
    bool drop_unencodable = false; // leave those characters out of the output, as iconv -c does
    // With unencodable: set to where the first of them stands in the input.
    std::optional<InputPlace>* first_unencodable = nullptr;
};

struct StreamFailure
{
    std::string message; // one line, without the program's name
    bool bad_input; // the input could not be read or decoded; otherwise writing failed
};

// Reads the files ("-": standard input), or standard input when there are none. Output is held back
// until hold_back_bytes of input have been read, so a small input that fails writes nothing.
std::optional<StreamFailure> convert_stream(
    const std::vector<std::string>& files, const StreamRequest& request, std::FILE* out);

} // namespace tolmerin

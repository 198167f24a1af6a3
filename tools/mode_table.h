// SPDX-License-Identifier: GPL-3.0-or-later
// The modes of tolmerin-convert, one row each: its name, what in the command line chooses it, and
// its start, which reads the mode's own options with their checks and runs it. The modes that read
// or write documents, or take speech, start in the document program (tolmerin-convert-documents),
// which holds those readers and writers, so that a conversion of text loads none of them.
#pragma once

#include "convert_options.h"
#include "mode_options.h"

#include <variant>

namespace tolmerin {

using ModeStart = int (*)(const CommandLine& line);

struct ModeRow
{
    const char* name;
    const char* option; // the option that chooses the mode; null: chosen by chosen
    bool (*chosen)(const CommandLine&); // null (without option): chosen when nothing else is
    ModeStart start; // null: the mode runs in the document program
};

// The mode the command line chooses; null when it names more than one.
const ModeRow* chosen_mode(const CommandLine& line);

// The message when several modes are chosen.
extern const char* const kModesGoAlone;

int fail_usage(const UsageError& error);

// Starts what a mode without a start in the table does; argc and argv as main has them.
using OtherStart = int (*)(const ModeRow& mode, const CommandLine& line, int argc, char** argv);

// Parses the program's command line and starts the mode it chooses, a mode the table does not
// start through others.
int run_mode(int argc, char** argv, OtherStart others);

// Reads a mode's options from the command line, its checks refusing what the mode cannot take
// before anything is written, and runs it.
template <typename Options, std::variant<Options, UsageError> (*read)(const CommandLine&),
    int (*run)(const Options&)>
int start(const CommandLine& line)
{
    const auto options = read(line);
    if (const auto* error = std::get_if<UsageError>(&options))
        return fail_usage(*error);
    return run(std::get<Options>(options));
}

} // namespace tolmerin

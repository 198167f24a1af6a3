// SPDX-License-Identifier: GPL-3.0-or-later
#include "mode_table.h"

#include "convert_runs.h"
#include "text_modes.h"
#include "utf8_names.h"

namespace tolmerin {

namespace {

bool writes_a_document(const CommandLine& line)
{
    return line.has("docx");
}

// clang-format off
const ModeRow kModes[] = {
    {"detect",        "detect",     nullptr,           start<DetectOptions, read_detect_options, run_detection>},
    {"read",          "read",       nullptr,           nullptr},
    {"transcribe",    "transcribe", nullptr,           nullptr},
    {"document",      "document",   nullptr,           nullptr},
    {"list",          "list",       nullptr,           start<NoOptions, read_no_options, print_list>},
    {"help",          "help",       nullptr,           start<NoOptions, read_no_options, print_help>},
    {"version",       "version",    nullptr,           start<NoOptions, read_no_options, print_version>},
    {"transliterate", nullptr,      names_a_script,    start<TransliterateOptions, read_transliterate_options, run_transliteration>},
    {"docx",          nullptr,      writes_a_document, nullptr},
    {"convert",       nullptr,      nullptr,           start<ConvertOptions, read_convert_options, run_conversion>},
};
// clang-format on

} // namespace

const char* const kModesGoAlone
    = "--detect, --read, --transcribe, --document, --list, --help and --version go alone";

int fail_usage(const UsageError& error)
{
    return fail(error.message + " (see --help)");
}

const ModeRow* chosen_mode(const CommandLine& line)
{
    const ModeRow* chosen = nullptr;
    for (const ModeRow& row : kModes) {
        if (row.option != nullptr && line.has(row.option)) {
            if (chosen != nullptr)
                return nullptr;
            chosen = &row;
        }
    }
    if (chosen != nullptr)
        return chosen;
    for (const ModeRow& row : kModes) {
        if (row.option == nullptr && (row.chosen == nullptr || row.chosen(line)))
            return &row;
    }
    return nullptr;
}

int run_mode(int argc, char** argv, OtherStart others)
{
    const auto parsed = parse_command_line(command_line_arguments(argc, argv));
    if (const auto* error = std::get_if<UsageError>(&parsed))
        return fail_usage(*error);
    const CommandLine& line = std::get<CommandLine>(parsed);
    const ModeRow* mode = chosen_mode(line);
    if (mode == nullptr)
        return fail_usage({kModesGoAlone});
    return mode->start != nullptr ? mode->start(line) : others(*mode, line, argc, argv);
}

} // namespace tolmerin

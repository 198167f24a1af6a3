// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of tolmerin-convert, parsed: its options known, their values given and checked,
// and its files. Which mode runs, and what each mode allows, is left to the table of modes.
#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tolmerin {

struct UsageError
{
    std::string message;
};

class CommandLine
{
public:
    // Whether the option, by its long name, was given.
    bool has(const std::string& option) const { return given_.count(option) != 0; }
    // Its value; empty for a flag or an option not given. --from and --to hold the registered
    // spelling of the name given.
    std::string value(const std::string& option) const;
    // The files after the options; none: standard input, which "-" names too.
    const std::vector<std::string>& files() const { return files_; }
    // Whether any of options was given.
    bool has_any(std::initializer_list<const char*> options) const;

private:
    friend std::variant<CommandLine, UsageError> parse_command_line(
        const std::vector<std::string>& args);
    std::map<std::string, std::string> given_;
    std::vector<std::string> files_;
};

std::variant<CommandLine, UsageError> parse_command_line(const std::vector<std::string>& args);

// A missing encoding name, or one the registry lacks, with the nearest registered name.
std::optional<UsageError> check_encoding(const std::string& role, const std::string& name);

extern const char* const kConvertUsage;

// The registered encoding names, in the registry's order, with separator between them.
std::string registered_names(std::string_view separator);

} // namespace tolmerin

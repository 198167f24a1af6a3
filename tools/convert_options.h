// The command line of tolmerin-convert, parsed. A command line that cannot be run gives an error
// message of one line instead.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tolmerin {

struct ConvertOptions
{
    enum class Mode
    {
        Convert,
        Detect,
        Read,
        Transcribe,
        List,
        Help,
    };
    Mode mode = Mode::Convert;
    std::string from;
    std::string to;
    bool sanitize = false;
    std::string docx; // write a Word document there instead of standard output
    std::string face; // the document's font; empty: the target's usual family
    std::string recording; // for Transcribe
    std::vector<std::string> files; // none: standard input
};

struct UsageError
{
    std::string message;
};

std::variant<ConvertOptions, UsageError> parse_convert_options(
    const std::vector<std::string>& args);

extern const char* const kConvertUsage;

// The registered encoding names, in the registry's order, with separator between them.
std::string registered_names(std::string_view separator);

} // namespace tolmerin

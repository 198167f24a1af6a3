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
        Document,
        List,
        Help,
        Version,
    };
    Mode mode = Mode::Convert;
    std::string from;
    std::string to;
    bool sanitize = false;
    bool literal = false; // the whole text converted, other scripts too
    bool strict = false; // a character the target has no code for fails the run
    bool drop_unencodable = false; // -c: such characters left out of the output
    unsigned jobs = 0; // threads for a conversion; 0: as many as cores for large input
    std::string docx; // write a Word document there instead of standard output
    std::string face; // the document's font; empty: the target's usual family
    std::string recording; // for Transcribe
    std::string output; // the text written there, not to standard output; for Document the one
                        // converted document
    std::string output_dir; // for Convert and Document: each file converted on its own into it,
                            // under its own name
    std::string font_map; // more families and their encodings, for Document and Read
    std::vector<std::string> files; // none: standard input, which "-" names too

    // --from or --to names a transliteration script, not an encoding.
    bool transliteration() const;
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

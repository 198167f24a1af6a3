#include "convert_options.h"

#include <optional>
#include <registry.h>

namespace tolmerin {

const char* const kConvertUsage
    = "Usage: tolmerin-convert --from NAME --to NAME [--sanitize] [--jobs N] [FILE...]\n"
      "       tolmerin-convert --detect [FILE]\n"
      "       tolmerin-convert --read [--sanitize] FILE...\n"
      "       tolmerin-convert --transcribe RECORDING [--to NAME]\n"
      "       tolmerin-convert --document FILE... --to NAME (--output OUT.docx | --output-dir "
      "DIR)\n"
      "                        [--face FAMILY] [--font-map FILE]\n"
      "       tolmerin-convert --list\n"
      "\n"
      "Converts UTF-8 Gurmukhi text between Unicode and legacy font encodings. Reads the files,\n"
      "in order, or standard input, converts the whole input as one text and writes it to\n"
      "standard output. Large input streams through in little memory: past its first 4 MB the\n"
      "output is written as the input is read, so an error found later leaves the part before it\n"
      "written.\n"
      "\n"
      "  --from NAME   encoding of the input (see --list; Unicode is \"AnmolUni\")\n"
      "  --to NAME     encoding of the output\n"
      "  --sanitize    clean the input first: NFC, one line, single spaces\n"
      "  --jobs N      convert on N threads (default: one per core for input over 4 MB)\n"
      "  --docx OUT    write the result as a Word document OUT instead\n"
      "  --face FAMILY the document's font (default: the target's usual family)\n"
      "  --detect      print \"Unicode\", or the legacy encoding the input seems to be in\n"
      "  --read        print the Unicode text of each Word, PDF or image file, a line each\n"
      "  --transcribe  print each Punjabi phrase spoken in a WAV or FLAC recording, a line each\n"
      "                (the speech service: TOLMERIN_SPEECH_URL, TOLMERIN_SPEECH_KEY)\n"
      "  --document    convert Word documents run by run by their fonts, formatting kept: runs\n"
      "                in a legacy font into --to; into a legacy encoding, Unicode Gurmukhi too\n"
      "                (a folder: its .docx files); a report of each goes to standard error\n"
      "  --output OUT  the converted document (one FILE)\n"
      "  --output-dir DIR  where converted documents go, under their own names\n"
      "  --font-map FILE  more fonts and their encodings, one \"Family = EncodingName\" a line\n"
      "  --list        print the registered encoding names, one a line\n"
      "  --help        print this text\n"
      "  --version     print the program's name and version\n";

std::string registered_names(std::string_view separator)
{
    std::string names;
    for (const RegisteredFont& font : fontConvertorConfigs) {
        if (!names.empty())
            names += separator;
        names += font.name;
    }
    return names;
}

namespace {

std::optional<UsageError> check_encoding(const std::string& role, const std::string& name)
{
    if (name.empty())
        return UsageError {"missing --" + role + " NAME"};
    if (find_font_config(name) == nullptr)
        return UsageError {"unknown encoding \"" + name + "\" for --" + role
            + "; registered names: " + registered_names(", ")};
    return std::nullopt;
}

} // namespace

std::variant<ConvertOptions, UsageError> parse_convert_options(const std::vector<std::string>& args)
{
    ConvertOptions options;
    bool mode_given = false;
    const auto set_mode = [&](ConvertOptions::Mode mode) {
        const bool clash = mode_given && options.mode != mode;
        options.mode = mode;
        mode_given = true;
        return !clash;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--from" || arg == "--to") {
            if (i + 1 == args.size())
                return UsageError {arg + " needs an encoding name"};
            (arg == "--from" ? options.from : options.to) = args[++i];
        } else if (arg == "--docx" || arg == "--face" || arg == "--output" || arg == "--output-dir"
            || arg == "--font-map") {
            if (i + 1 == args.size() || args[i + 1].empty())
                return UsageError {
                    arg + (arg == "--face" ? " needs a family name" : " needs a file name")};
            std::string& value = arg == "--docx" ? options.docx
                : arg == "--face"                ? options.face
                : arg == "--output"              ? options.output
                : arg == "--output-dir"          ? options.output_dir
                                                 : options.font_map;
            value = args[++i];
        } else if (arg == "--transcribe") {
            if (i + 1 == args.size() || args[i + 1].empty())
                return UsageError {"--transcribe needs a recording"};
            if (!set_mode(ConvertOptions::Mode::Transcribe))
                return UsageError {"--transcribe goes without --detect, --read, --list and --help"};
            options.recording = args[++i];
        } else if (arg == "--document") {
            if (!set_mode(ConvertOptions::Mode::Document))
                return UsageError {"--document goes without --detect, --read, --transcribe, --list "
                                   "and --help"};
        } else if (arg == "--jobs") {
            const std::string count = i + 1 < args.size() ? args[++i] : std::string();
            if (count.empty() || count.size() > 4
                || count.find_first_not_of("0123456789") != std::string::npos
                || std::stoul(count) == 0)
                return UsageError {"--jobs needs a number of threads from 1 to 9999"};
            options.jobs = unsigned(std::stoul(count));
        } else if (arg == "--version") {
            if (!set_mode(ConvertOptions::Mode::Version))
                return UsageError {"--version goes alone"};
        } else if (arg == "--sanitize") {
            options.sanitize = true;
        } else if (arg == "--detect" || arg == "--read" || arg == "--list" || arg == "--help"
            || arg == "-h") {
            const auto mode = arg == "--detect" ? ConvertOptions::Mode::Detect
                : arg == "--read"               ? ConvertOptions::Mode::Read
                : arg == "--list"               ? ConvertOptions::Mode::List
                                                : ConvertOptions::Mode::Help;
            if (!set_mode(mode))
                return UsageError {"--detect, --read, --list and --help go alone"};
        } else if (arg == "--") {
            options.files.insert(options.files.end(), args.begin() + long(i) + 1, args.end());
            break;
        } else if (arg.size() > 1 && arg[0] == '-') {
            return UsageError {"unknown option " + arg};
        } else {
            options.files.push_back(arg);
        }
    }

    const bool document_options = !options.output.empty() || !options.output_dir.empty();
    if (document_options && options.mode != ConvertOptions::Mode::Document)
        return UsageError {"--output and --output-dir belong to --document"};
    if (!options.font_map.empty() && options.mode != ConvertOptions::Mode::Document
        && options.mode != ConvertOptions::Mode::Read)
        return UsageError {"--font-map belongs to --document and --read"};

    switch (options.mode) {
    case ConvertOptions::Mode::Document:
        if (auto error = check_encoding("to", options.to))
            return *error;
        if (options.files.empty())
            return UsageError {"--document needs a Word document"};
        if (!options.from.empty() || options.sanitize || !options.docx.empty())
            return UsageError {"--document takes --to, --output or --output-dir, --face and "
                               "--font-map"};
        if (options.output.empty() == options.output_dir.empty())
            return UsageError {"--document needs either --output OUT.docx or --output-dir DIR"};
        if (!options.output.empty() && options.files.size() > 1)
            return UsageError {"--output takes one document; use --output-dir for several"};
        break;
    case ConvertOptions::Mode::Convert:
        if (auto error = check_encoding("from", options.from))
            return *error;
        if (auto error = check_encoding("to", options.to))
            return *error;
        if (!options.face.empty() && options.docx.empty())
            return UsageError {"--face belongs to --docx"};
        break;
    case ConvertOptions::Mode::Transcribe:
        if (options.to.empty())
            options.to = std::string(kUnicodeEncoding);
        if (auto error = check_encoding("to", options.to))
            return *error;
        if (!options.from.empty() || !options.docx.empty() || !options.face.empty()
            || !options.files.empty())
            return UsageError {"--transcribe takes --to only"};
        break;
    case ConvertOptions::Mode::Read:
        if (options.files.empty())
            return UsageError {"--read needs a file"};
        if (!options.from.empty() || !options.to.empty() || !options.docx.empty()
            || !options.face.empty())
            return UsageError {"--read takes --sanitize and --font-map only"};
        break;
    case ConvertOptions::Mode::Detect:
        if (options.files.size() > 1)
            return UsageError {"--detect reads one file at most"};
        [[fallthrough]];
    case ConvertOptions::Mode::List:
    case ConvertOptions::Mode::Help:
    case ConvertOptions::Mode::Version:
        if (!options.from.empty() || !options.to.empty() || options.sanitize
            || !options.docx.empty() || !options.face.empty())
            return UsageError {
                "--from, --to, --sanitize, --docx and --face belong to a conversion"};
        if (options.mode != ConvertOptions::Mode::Detect && !options.files.empty())
            return UsageError {"--list and --help take no file"};
        break;
    }
    return options;
}

} // namespace tolmerin

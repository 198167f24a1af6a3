#include "convert_options.h"

#include "encoding_names.h"
#include "output_file.h"

#include <QCommandLineParser>
#include <QRegularExpression>
#include <QStringList>
#include <input_file.h>
#include <optional>
#include <registry.h>
#include <transliteration.h>

namespace tolmerin {

const char* const kConvertUsage
    = "Usage: tolmerin-convert -f NAME -t NAME [--sanitize] [--literal] [--strict] [-c]\n"
      "                        [--jobs N] [-o OUT | --output-dir DIR] [FILE...]\n"
      "       tolmerin-convert --detect [-o OUT] [FILE]\n"
      "       tolmerin-convert --read [--sanitize] [--font-map FILE] [-o OUT] FILE...\n"
      "       tolmerin-convert --transcribe RECORDING [-t NAME] [-o OUT]\n"
      "       tolmerin-convert --document FILE... -t NAME (-o OUT.docx | --output-dir DIR)\n"
      "                        [--face FAMILY] [--font-map FILE]\n"
      "       tolmerin-convert --list | --help | --version\n"
      "\n"
      "Converts UTF-8 Gurmukhi text between Unicode and legacy font encodings. Reads the files,\n"
      "in order, or standard input (no file, or \"-\"), converts the whole input as one text and\n"
      "writes it to standard output; out of Unicode into a legacy encoding, only its Gurmukhi,\n"
      "English and other scripts staying as typed (as the window does). Large input streams "
      "through in little memory: past its first\n"
      "4 MB the output is written as the input is read, so an error found later leaves the part\n"
      "before it written. Options take their value as --opt=VALUE or --opt VALUE.\n"
      "\n"
      "  -f, --from NAME    encoding of the input (see --list; Unicode is \"AnmolUni\")\n"
      "  -t, --to NAME      encoding of the output; out of Unicode also a script to transliterate\n"
      "                     into: Devanagari, ISO15919, Roman, Shahmukhi (and back from\n"
      "                     Devanagari and ISO15919 with -f)\n"
      "  --sanitize         clean the input first: NFC, one line, single spaces\n"
      "  --literal          convert the whole text, other scripts too, character by character\n"
      "  --strict           fail (exit 1) when the target has no code for a character; without\n"
      "                     it, such characters are named on standard error and left as given\n"
      "  -c                 leave characters the target has no code for out of the output\n"
      "  --jobs N           convert on N threads (default: one per core for input over 4 MB)\n"
      "  -o, --output OUT   write the text to OUT instead of standard output (\"-\" is standard\n"
      "                     output; with --document: the one converted document). A file OUT,\n"
      "                     or the file a link OUT names, is replaced only once complete and\n"
      "                     keeps its permissions; a device or a pipe is written directly\n"
      "  --output-dir DIR   convert each FILE on its own into DIR, under its own name\n"
      "  --docx OUT         write the result as a Word document OUT instead\n"
      "  --face FAMILY      the document's font (default: the target's usual family)\n"
      "  --detect           print \"Unicode\", or the legacy encoding the input seems to be in\n"
      "  --read             print the Unicode text of each Word, PDF or image file, a line each\n"
      "  --transcribe RECORDING\n"
      "                     print each Punjabi phrase spoken in a WAV or FLAC recording, a line\n"
      "                     each (the speech service: TOLMERIN_SPEECH_URL, TOLMERIN_SPEECH_KEY)\n"
      "  --document         convert Word documents run by run by their fonts, formatting kept:\n"
      "                     runs in a legacy font into --to; into a legacy encoding, Unicode\n"
      "                     Gurmukhi too (a folder: its .docx files); a report of each goes to\n"
      "                     standard error\n"
      "  --font-map FILE    more fonts and their encodings, one \"Family = EncodingName\" a line,\n"
      "                     \"#\" starting a comment; FILE must be a regular file\n"
      "  -l, --list         print the registered encoding names, one a line; a name may be\n"
      "                     given in any letter case, without its spaces, or as the window's\n"
      "                     label (\"Anmol Lipi\"); \"Unicode\" and \"UTF-8\" are AnmolUni\n"
      "  -h, --help         print this text\n"
      "  --version          print the program's name and version\n"
      "\n"
      "Exit status: 0 done; 1 a file, the output or the speech service failed; 2 bad use (an\n"
      "unknown option or encoding name, a missing file, input that is not UTF-8), nothing "
      "written.\n";

bool ConvertOptions::transliteration() const
{
    return find_script(from).has_value() || find_script(to).has_value();
}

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

// One option: its names (a short one first, if any), the name of its value (none: a flag) and
// what a missing or empty value is told.
struct OptionRow
{
    QStringList names;
    const char* value;
    const char* missing;
};

// clang-format off
const OptionRow kOptionRows[] = {
    {{"f", "from"},     "NAME",      "--from needs an encoding name"},
    {{"t", "to"},       "NAME",      "--to needs an encoding name"},
    {{"o", "output"},   "OUT",       "--output needs a file name"},
    {{"output-dir"},    "DIR",       "--output-dir needs a file name"},
    {{"docx"},          "OUT",       "--docx needs a file name"},
    {{"face"},          "FAMILY",    "--face needs a family name"},
    {{"font-map"},      "FILE",      "--font-map needs a file name"},
    {{"jobs"},          "N",         "--jobs needs a number of threads from 1 to 9999"},
    {{"transcribe"},    "RECORDING", "--transcribe needs a recording"},
    {{"sanitize"},      nullptr,     nullptr},
    {{"literal"},       nullptr,     nullptr},
    {{"strict"},        nullptr,     nullptr},
    {{"c"},             nullptr,     nullptr},
    {{"detect"},        nullptr,     nullptr},
    {{"read"},          nullptr,     nullptr},
    {{"document"},      nullptr,     nullptr},
    {{"l", "list"},     nullptr,     nullptr},
    {{"h", "help"},     nullptr,     nullptr},
    {{"version"},       nullptr,     nullptr},
};
// clang-format on

struct ModeRow
{
    const char* option;
    ConvertOptions::Mode mode;
};

const ModeRow kModeRows[] = {
    {"detect", ConvertOptions::Mode::Detect},
    {"read", ConvertOptions::Mode::Read},
    {"transcribe", ConvertOptions::Mode::Transcribe},
    {"document", ConvertOptions::Mode::Document},
    {"list", ConvertOptions::Mode::List},
    {"help", ConvertOptions::Mode::Help},
    {"version", ConvertOptions::Mode::Version},
};

const OptionRow* find_row(const QString& name)
{
    for (const OptionRow& row : kOptionRows) {
        if (row.names.contains(name))
            return &row;
    }
    return nullptr;
}

// The message for a command line the parser refused.
std::string parse_failure(const QCommandLineParser& parser)
{
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        const QString& name = unknown.first();
        return "unknown option "
            + quoted(QLatin1String(name.size() == 1 ? "-" : "--") + name).toStdString();
    }
    // The parser's only other complaints: "Missing value after '--from'." for an option with a
    // value, "Unexpected value after '--help'." for a flag.
    const QRegularExpressionMatch option
        = QRegularExpression(QStringLiteral("'-*([^']+)'")).match(parser.errorText());
    const OptionRow* row = option.hasMatch() ? find_row(option.captured(1)) : nullptr;
    if (row == nullptr)
        return parser.errorText().toStdString();
    if (row->value == nullptr)
        return "--" + row->names.last().toStdString() + " takes no value";
    return row->missing;
}

std::optional<UsageError> check_encoding(const std::string& role, const std::string& name)
{
    if (name.empty())
        return UsageError {"missing --" + role + " NAME"};
    if (find_font_config(name) != nullptr)
        return std::nullopt;
    const std::string nearest = nearest_encoding(name);
    return UsageError {"unknown encoding " + quoted_utf8(name) + " for --" + role
        + (nearest.empty() ? "; registered names: "
                           : "; did you mean " + quoted_utf8(nearest) + "? Registered names: ")
        + registered_names(", ")};
}

// Into a script from Unicode Gurmukhi, or from a script that reads back into it.
std::optional<UsageError> check_transliteration(const ConvertOptions& options)
{
    const std::optional<Script> from = find_script(options.from);
    const std::optional<Script> to = find_script(options.to);
    const std::string unicode(kUnicodeEncoding);
    if (from && to)
        return UsageError {"transliteration goes between a script and Unicode Gurmukhi (AnmolUni)"};
    if (to && options.from != unicode)
        return UsageError {"--to " + options.to
            + " transliterates Unicode Gurmukhi: give --from "
              "AnmolUni"};
    if (from && !script_row(*from).reversible)
        return UsageError {options.from
            + " is not read back into Gurmukhi; only Devanagari and "
              "ISO15919 are"};
    if (from && options.to != unicode)
        return UsageError {"--from " + options.from
            + " reads into Unicode Gurmukhi: give --to "
              "AnmolUni"};
    if (!options.docx.empty() || !options.output_dir.empty() || options.literal || options.strict
        || options.drop_unencodable)
        return UsageError {"transliteration takes --sanitize and --output only"};
    return std::nullopt;
}

bool reads_standard_input(const ConvertOptions& options)
{
    for (const std::string& file : options.files) {
        if (file == "-")
            return true;
    }
    return false;
}

// What the options of each mode allow; the options read already.
std::optional<UsageError> check_mode(const ConvertOptions& options)
{
    const bool any_output = !options.output.empty() || !options.output_dir.empty();
    switch (options.mode) {
    case ConvertOptions::Mode::Document:
        if (auto error = check_encoding("to", options.to))
            return error;
        if (options.files.empty())
            return UsageError {"--document needs a Word document"};
        if (reads_standard_input(options))
            return UsageError {"--document reads files, not standard input"};
        if (!options.from.empty() || options.sanitize || options.literal || options.strict
            || !options.docx.empty())
            return UsageError {"--document takes --to, --output or --output-dir, --face and "
                               "--font-map"};
        if (options.output.empty() == options.output_dir.empty())
            return UsageError {"--document needs either --output OUT.docx or --output-dir DIR"};
        if (!options.output.empty() && options.files.size() > 1)
            return UsageError {"--output takes one document; use --output-dir for several"};
        if (is_standard_output(options.output))
            return UsageError {"--document writes files, not standard output"};
        return std::nullopt;
    case ConvertOptions::Mode::Convert:
        if (options.transliteration())
            return check_transliteration(options);
        if (auto error = check_encoding("from", options.from))
            return error;
        if (auto error = check_encoding("to", options.to))
            return error;
        if (!options.face.empty() && options.docx.empty())
            return UsageError {"--face belongs to --docx"};
        if (!options.docx.empty() && any_output)
            return UsageError {"--docx is the output; it goes without --output and --output-dir"};
        if (!options.output.empty() && !options.output_dir.empty())
            return UsageError {"--output and --output-dir go alone"};
        if (!options.output_dir.empty() && (options.files.empty() || reads_standard_input(options)))
            return UsageError {"--output-dir converts named files, not standard input"};
        return std::nullopt;
    case ConvertOptions::Mode::Transcribe:
        if (auto error = check_encoding("to", options.to))
            return error;
        if (!options.from.empty() || options.literal || !options.docx.empty()
            || !options.face.empty() || !options.files.empty() || !options.output_dir.empty())
            return UsageError {"--transcribe takes --to and --output only"};
        return std::nullopt;
    case ConvertOptions::Mode::Read:
        if (options.files.empty())
            return UsageError {"--read needs a file"};
        if (reads_standard_input(options))
            return UsageError {"--read reads files, not standard input"};
        if (!options.from.empty() || !options.to.empty() || options.literal || !options.docx.empty()
            || !options.face.empty() || !options.output_dir.empty())
            return UsageError {"--read takes --sanitize, --font-map and --output only"};
        return std::nullopt;
    case ConvertOptions::Mode::Detect:
    case ConvertOptions::Mode::List:
    case ConvertOptions::Mode::Help:
    case ConvertOptions::Mode::Version:
        break;
    }
    if (!options.from.empty() || !options.to.empty() || options.sanitize || options.literal
        || options.strict || options.drop_unencodable || !options.docx.empty()
        || !options.face.empty())
        return UsageError {"--from, --to, --sanitize, --literal, --strict, --docx and --face "
                           "belong to a conversion"};
    if (!options.output_dir.empty() || (options.mode != ConvertOptions::Mode::Detect && any_output))
        return UsageError {"--output and --output-dir belong to a conversion, --detect, --read, "
                           "--transcribe and --document"};
    if (options.mode == ConvertOptions::Mode::Detect) {
        if (options.files.size() > 1)
            return UsageError {"--detect reads one file at most"};
    } else if (!options.files.empty()) {
        return UsageError {"--list, --help and --version take no file"};
    }
    return std::nullopt;
}

} // namespace

std::variant<ConvertOptions, UsageError> parse_convert_options(const std::vector<std::string>& args)
{
    QCommandLineParser parser;
    for (const OptionRow& row : kOptionRows) {
        parser.addOption(row.value != nullptr
                ? QCommandLineOption(row.names, QString(), QString::fromLatin1(row.value))
                : QCommandLineOption(row.names));
    }
    QStringList arguments {QStringLiteral("tolmerin-convert")};
    for (const std::string& arg : args)
        arguments << QString::fromStdString(arg);
    if (!parser.parse(arguments))
        return UsageError {parse_failure(parser)};

    ConvertOptions options;
    const auto value = [&](const char* name) { return parser.value(name).toStdString(); };
    for (const OptionRow& row : kOptionRows) {
        if (row.value != nullptr && parser.isSet(row.names.last())
            && parser.value(row.names.last()).isEmpty())
            return UsageError {row.missing};
    }
    // Any spelling of a name the program knows stands for its registered name.
    const auto encoding = [&value](const char* option) {
        const std::string given = value(option);
        return registered_encoding(given).value_or(script_name(given).value_or(given));
    };
    options.from = encoding("from");
    options.to = encoding("to");
    options.output = value("output");
    options.output_dir = value("output-dir");
    options.docx = value("docx");
    options.face = value("face");
    options.font_map = value("font-map");
    options.recording = value("transcribe");
    options.sanitize = parser.isSet("sanitize");
    options.literal = parser.isSet("literal");
    options.strict = parser.isSet("strict");
    options.drop_unencodable = parser.isSet("c");
    for (const QString& file : parser.positionalArguments())
        options.files.push_back(file.toStdString());
    if (parser.isSet("jobs")) {
        const std::string count = value("jobs");
        if (count.size() > 4 || count.find_first_not_of("0123456789") != std::string::npos
            || std::stoul(count) == 0)
            return UsageError {"--jobs needs a number of threads from 1 to 9999"};
        options.jobs = unsigned(std::stoul(count));
    }

    int modes = 0;
    for (const ModeRow& row : kModeRows) {
        if (parser.isSet(row.option)) {
            options.mode = row.mode;
            ++modes;
        }
    }
    if (modes > 1)
        return UsageError {"--detect, --read, --transcribe, --document, --list, --help and "
                           "--version go alone"};
    if (options.mode == ConvertOptions::Mode::Transcribe && options.to.empty())
        options.to = std::string(kUnicodeEncoding);
    if (!options.font_map.empty() && options.mode != ConvertOptions::Mode::Document
        && options.mode != ConvertOptions::Mode::Read)
        return UsageError {"--font-map belongs to --document and --read"};
    if (auto error = check_mode(options))
        return *error;
    return options;
}

} // namespace tolmerin

// tolmerin-convert: converts UTF-8 text between Gurmukhi encodings from the command line.
// Results go to standard output (or --output), diagnostics to standard error. Exit status: 0 done,
// 1 a file, the output or the speech service failed, 2 bad use (nothing is written then).
#include "convert_options.h"
#include "input_files.h"
#include "input_reader.h"
#include "mode_options.h"
#include "name_text.h"
#include "output_file.h"
#include "reader_files.h"
#include "standard_streams.h"
#include "stream_conversion.h"
#include "utf8.h"
#include "utf8_names.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <code_points.h>
#include <cstdio>
#include <document_conversion.h>
#include <document_formats.h>
#include <document_reader.h>
#include <docx_writer.h>
#include <filesystem>
#include <font_encodings.h>
#include <functional>
#include <input_file.h>
#include <mixed_text.h>
#include <optional>
#include <punjabi_font_converter.h>
#include <registry.h>
#include <sanitize.h>
#include <script_detection.h>
#include <target_labels.h>
#include <transcription.h>
#include <transliteration.h>
#include <unencodable.h>

using namespace tolmerin;

namespace {

constexpr int kOutputFailed = 1;
constexpr int kBadUse = 2;

int fail(const std::string& message)
{
    std::fprintf(stderr, "tolmerin-convert: %s\n", message.c_str());
    return kBadUse;
}

int fail_output(const std::string& message)
{
    std::fprintf(stderr, "tolmerin-convert: %s\n", message.c_str());
    return kOutputFailed;
}

// Makes the folder of --output-dir; empty, or why it cannot be made.
std::string folder_failure(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::u8path(folder), error);
    return error ? "cannot make the folder " + quoted_utf8(folder) + ": " + error.message()
                 : std::string();
}

// The fonts that name a legacy encoding: the built-in ones, the user's map and --font-map.
std::optional<FontMapError> load_fonts(const std::string& font_map, FontEncodings& fonts)
{
    try {
        fonts.add_user_map();
        if (!font_map.empty())
            fonts.add_map(QString::fromStdString(font_map));
    } catch (const FontMapError& error) {
        return error;
    }
    return std::nullopt;
}

// Where the results go: standard output, or the file of --output.
struct Output
{
    std::FILE* stream;
    std::string name; // for messages
};

const Output kStandardOutput {stdout, "standard output"};

int write_output(const Output& out, const std::string& bytes)
{
    if (std::fwrite(bytes.data(), 1, bytes.size(), out.stream) != bytes.size()
        || std::fflush(out.stream) != 0) {
        std::perror(("tolmerin-convert: cannot write " + out.name).c_str());
        return kOutputFailed;
    }
    return 0;
}

// What name names, after symbolic links; a name need not be UTF-8.
std::filesystem::file_status status_of(const std::string& name)
{
    std::error_code error;
    return std::filesystem::status(std::filesystem::u8path(name), error);
}

// Something that is not a regular file stands at name: a folder, a device, a pipe, a socket.
bool is_special(const std::string& name)
{
    const std::filesystem::file_status status = status_of(name);
    return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

// The first of files that cannot be read, as the message of bad use; empty when all can.
std::string unreadable_file(const std::vector<std::string>& files)
{
    for (const std::string& file : files) {
        if (is_standard_input(file))
            continue;
        const std::filesystem::file_status status = status_of(file);
        if (!std::filesystem::is_regular_file(status) || !open_input(file))
            return "cannot open " + quoted_utf8(file) + ": "
                + (std::filesystem::exists(status) ? "not a readable file"
                                                   : "No such file or directory");
    }
    return std::string();
}

bool is_unicode(const std::string& encoding)
{
    const FontConfig* config = find_font_config(encoding);
    return config != nullptr && !config->moveRightCharacters.empty();
}

// Out of Unicode into a legacy encoding, English and other scripts stay as typed (their letters
// would be drawn as Gurmukhi glyphs), unless the whole text is asked for.
bool keeps_other_scripts(const Conversion& options)
{
    return !options.literal && is_unicode(options.from) && !is_unicode(options.to);
}

QString cleaned(Cleanup cleanup, const QString& text)
{
    switch (cleanup) {
    case Cleanup::None:
        return text;
    case Cleanup::OneLine:
        return sanitize_unicode(text);
    case Cleanup::Lines:
        return sanitize_unicode_lines(text);
    }
    return text;
}

std::u32string cleaned(Cleanup cleanup, const std::u32string& text)
{
    return cleanup == Cleanup::None
        ? text
        : cleaned(cleanup, QString::fromStdU32String(text)).toStdU32String();
}

// The converted input in stretches: in the target's face, or kept as typed.
std::vector<std::pair<std::u32string, bool>> converted(
    const Conversion& options, const std::u32string& input)
{
    const std::u32string text = cleaned(options.cleanup, input);
    const PunjabiFontConverter converter;
    if (!keeps_other_scripts(options))
        return {{converter.convert_font(text, options.from, options.to), true}};
    std::vector<std::pair<std::u32string, bool>> stretches;
    for (const TextStretch& stretch : gurmukhi_stretches(text, options.to)) {
        const std::u32string part = text.substr(stretch.begin, stretch.end - stretch.begin);
        stretches.emplace_back(
            stretch.gurmukhi ? converter.convert_font(part, options.from, options.to) : part,
            stretch.gurmukhi);
    }
    return stretches;
}

// The input in the script --to names, or out of the script --from names into Gurmukhi.
std::u32string transliterated(const TransliterateOptions& options, const std::u32string& input)
{
    const std::u32string text = cleaned(options.cleanup, input);
    if (const std::optional<Script> to = find_script(options.to))
        return transliterate(text, *to);
    return to_gurmukhi(text, *find_script(options.from));
}

// Says on standard error what the target has no code for, which stands in the output as it was
// given, and where the first of them stands in the input (named when it is one of several
// files); with --strict that fails the run.
int report_unencodable(
    const Conversion& options, const Unencodable& lacking, const std::optional<InputPlace>& first)
{
    if (lacking.count == 0)
        return 0;
    std::u32string listed;
    // A sign is shown on a dotted circle, not on the character before it.
    for (const char32_t c : lacking.characters)
        listed += (listed.empty() ? U"" : U" ")
            + (QChar::isMark(c) ? std::u32string {U'\u25CC', c} : std::u32string(1, c));
    const char* fate = options.drop_unencodable ? "left out"
        : lacking.count == 1                    ? "left as it was"
                                                : "left as they were";
    std::string where;
    if (first) {
        if (options.files.size() > 1)
            where = quoted_utf8(options.files[first->source]) + ":";
        where = " (first at " + where + std::to_string(first->place.line) + ":"
            + std::to_string(first->place.column) + ")";
    }
    std::fprintf(stderr, "tolmerin-convert: %zu character%s no %s code, %s: %s%s\n", lacking.count,
        lacking.count == 1 ? " has" : "s have", options.to.c_str(), fate,
        encode_utf8(listed).c_str(), where.c_str());
    return options.strict && !options.drop_unencodable ? kOutputFailed : 0;
}

// Converts files (none: standard input) to out as the input streams in.
int convert_to_output(
    const Conversion& options, const std::vector<std::string>& files, const Output& out)
{
    Unencodable lacking;
    std::optional<InputPlace> first;
    StreamRequest request {
        options.from, options.to, options.cleanup == Cleanup::OneLine, options.jobs};
    request.output_name = out.name;
    request.keep_other_scripts = keeps_other_scripts(options);
    request.unencodable = &lacking;
    request.first_unencodable = &first;
    request.drop_unencodable = options.drop_unencodable;
    const std::optional<StreamFailure> failure = convert_stream(files, request, out.stream);
    if (!failure)
        return report_unencodable(options, lacking, first);
    std::fprintf(stderr, "tolmerin-convert: %s\n", failure->message.c_str());
    return failure->bad_input ? kBadUse : kOutputFailed;
}

// Converts each file on its own into the folder of --output-dir, under its own name, going on
// past a file that fails.
int convert_each_file(const Conversion& options, const FolderOutput& output)
{
    if (const std::string unreadable = unreadable_file(options.files); !unreadable.empty())
        return fail(unreadable);
    if (const std::string failure = folder_failure(output.folder); !failure.empty())
        return fail_output(failure);
    const QDir folder(name_text(output.folder));
    QStringList targets;
    for (const std::string& file : options.files) {
        const QString name = QFileInfo(name_text(file)).fileName();
        const QString target = folder.filePath(name);
        if (targets.contains(target))
            return fail("two files named " + quoted(name).toStdString() + " would both go to "
                + quoted(target).toStdString());
        std::error_code error;
        if (std::filesystem::equivalent(
                std::filesystem::u8path(name_bytes(target)), std::filesystem::u8path(file), error))
            return fail(quoted_utf8(file) + " would be written over; choose another --output-dir");
        targets << target;
    }
    int status = 0;
    for (std::size_t i = 0; i < options.files.size(); ++i) {
        OutputFile target(name_bytes(targets[int(i)]));
        if (target.stream() == nullptr) {
            std::fprintf(stderr, "tolmerin-convert: %s\n", target.error().c_str());
            status = kOutputFailed;
            continue;
        }
        const Output out {target.stream(), quoted(targets[int(i)]).toStdString()};
        if (convert_to_output(options, {options.files[i]}, out) != 0) {
            status = kOutputFailed;
        } else if (!target.commit()) {
            std::fprintf(stderr, "tolmerin-convert: %s\n", target.error().c_str());
            status = kOutputFailed;
        }
    }
    return status;
}

// The family the window's dropdown sets for an encoding, else the encoding's own name.
QString usual_face(const std::string& encoding)
{
    const char* family = family_for_encoding(encoding);
    return family != nullptr ? QString::fromUtf8(family) : QString::fromStdString(encoding);
}

using Stretches = std::vector<std::pair<std::u32string, bool>>;

// The whole input converted, in stretches; what the target has no code for is reported (and with
// -c left out), its status, with --strict a failure, in status.
Stretches converted_whole(const Conversion& options, const std::u32string& input, int& status)
{
    Stretches stretches = converted(options, input);
    std::u32string in_target;
    for (const auto& [text, in_face] : stretches) {
        if (in_face)
            in_target += text;
    }
    const Unencodable lacking = unencodable_characters(in_target, options.to);
    // The files were read as one text: its place is that of a file only when there is one.
    std::optional<InputPlace> first;
    if (const std::size_t at = input.find_first_of(lacking.characters);
        at != std::u32string::npos && options.files.size() <= 1)
        first = InputPlace {0, place_after({}, std::u32string_view(input).substr(0, at))};
    status = report_unencodable(options, lacking, first);
    if (options.drop_unencodable && lacking.count > 0) {
        for (auto& [text, in_face] : stretches) {
            if (in_face)
                text.erase(std::remove_if(text.begin(), text.end(),
                               [&lacking](char32_t c) {
                                   return lacking.characters.find(c) != std::u32string::npos;
                               }),
                    text.end());
        }
    }
    return stretches;
}

// The whole input converted to out at once, for a clean-up that keeps lines, which the stream
// does not do.
int convert_whole_to_output(
    const Conversion& options, const std::u32string& input, const Output& out)
{
    int status = 0;
    std::u32string text;
    for (const auto& stretch : converted_whole(options, input, status))
        text += stretch.first;
    if (status != 0)
        return status;
    return write_output(out, encode_utf8(text));
}

// The document goes where --docx names as the text of --output would.
int write_document(const Conversion& options, const DocxOutput& output, const std::u32string& input)
{
    int status = 0;
    const Stretches stretches = converted_whole(options, input, status);
    if (status != 0)
        return status;
    const QString face
        = output.face.empty() ? usual_face(options.to) : QString::fromStdString(output.face);
    QList<DocxRun> runs;
    for (const auto& [text, in_face] : stretches)
        runs.append({from_code_points(text),
            RunStyle {in_face ? face : QString::fromLatin1(LATIN_FACE), 26}});
    QByteArray document;
    try {
        document = build_docx(runs);
    } catch (const DocxError& error) {
        return fail_output(std::string("cannot write the document: ") + error.what());
    }
    OutputFile file(output.path);
    if (file.stream() == nullptr)
        return fail_output(file.error());
    const Output out {file.stream(), quoted_utf8(output.path)};
    if (write_output(out, document.toStdString()) != 0)
        return kOutputFailed;
    return file.commit() ? 0 : fail_output(file.error());
}

// "Unicode" or the legacy encoding the input reads in; input with no Gurmukhi in either form (no
// letters at all, or English that reads as neither encoding) fails. Where the two encodings read
// alike, standard error says so.
int detect(const std::u32string& input, const Output& out)
{
    const QString text = QString::fromStdU32String(input);
    if (is_gurmukhi_unicode(text))
        return write_output(out, "Unicode\n");
    const bool letters = std::any_of(
        text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80 && c.isLetter(); });
    if (!letters || is_plainly_not_legacy(text)) {
        std::fprintf(stderr,
            "tolmerin-convert: no Gurmukhi: the input is neither Unicode Gurmukhi nor text that "
            "reads as AnmolLipi or Asees\n");
        return kOutputFailed;
    }
    // Both read without a fault and with as many vowels: a guess.
    const LegacyReadings readings = legacy_readings(text);
    const Plausibility& better = readings.better_reading;
    const Plausibility& other = readings.other_reading;
    if (better.impossibilities == 0 && other.impossibilities == 0
        && std::abs(better.vowel_share - other.vowel_share) < 0.1)
        std::fprintf(stderr, "tolmerin-convert: %s reads as well; too little text to tell\n",
            std::string(readings.other).c_str());
    return write_output(out, std::string(readings.better) + "\n");
}

// "page 12/30" on standard error while the pages of a scan are read, when a person watches it;
// the line is rewritten for every page and ended when the file is done or fails.
class TerminalProgress
{
public:
    // The progress of reading the input shown so in messages: its pages counted on a terminal,
    // the reader's remarks told.
    ReadProgress progress(const std::string& shown)
    {
        ReadProgress progress;
        progress.remark = [shown](const QString& remark) {
            std::fprintf(
                stderr, "tolmerin-convert: %s: %s\n", shown.c_str(), qUtf8Printable(remark));
        };
        if (is_terminal(stderr))
            progress.page_done = [this](int done, int pages) {
                std::fprintf(stderr, "\rpage %d/%d", done, pages);
                line_open_ = true;
            };
        return progress;
    }
    void end_line()
    {
        if (line_open_)
            std::fputc('\n', stderr);
        line_open_ = false;
    }

private:
    bool line_open_ = false; // written only by one reading thread at a time, read after the read
};

// Prints the text of each file, going on past a file that fails.
int read_documents(const ReadOptions& options, const Output& out)
{
    FontEncodings fonts;
    if (const auto error = load_fonts(options.font_map, fonts))
        return fail(error->what());
    if (const std::string unreadable = unreadable_file(options.files); !unreadable.empty())
        return fail(unreadable);
    const PunjabiFontConverter converter;
    TerminalProgress terminal;
    int status = 0;
    bool wrote_any = false;
    for (const std::string& file : options.files) {
        const std::string shown = input_name(file);
        const ReadableInput input(file);
        if (input.path().isEmpty()) {
            std::fprintf(stderr, "tolmerin-convert: %s\n", input.error().c_str());
            status = kOutputFailed;
            continue;
        }
        try {
            QString text = read_text(input.path(), converter, fonts, terminal.progress(shown));
            terminal.end_line();
            // A line a paragraph and a blank line between files; cleaned, a line a file.
            text = cleaned(options.cleanup, text);
            if (options.cleanup != Cleanup::OneLine && wrote_any)
                text.prepend(QLatin1Char('\n'));
            if (write_output(out, text.toStdString() + "\n") != 0)
                return kOutputFailed;
            wrote_any = true;
        } catch (const std::exception& error) {
            terminal.end_line();
            std::fprintf(stderr, "tolmerin-convert: %s: %s\n", shown.c_str(), error.what());
            status = kOutputFailed;
        }
    }
    return status;
}

// The documents named by files, a folder standing for the documents in it.
std::vector<std::string> documents_of(const std::vector<std::string>& files, bool& has_folder)
{
    std::vector<std::string> documents;
    for (const std::string& file : files) {
        if (!std::filesystem::is_directory(status_of(file))) {
            documents.push_back(file);
            continue;
        }
        has_folder = true;
        std::vector<std::string> names;
        std::error_code error;
        for (const auto& entry :
            std::filesystem::directory_iterator(std::filesystem::u8path(file), error)) {
            const std::string name = entry.path().filename().u8string();
            if (!entry.is_directory(error) && document_format_of(name_text(name)) != nullptr)
                names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        const QDir folder(name_text(file));
        for (const std::string& name : names)
            documents.push_back(name_bytes(folder.filePath(name_text(name))));
    }
    return documents;
}

// Converts source into output, which the document replaces once complete; its report, or why it
// failed, on standard error.
int convert_document_file(const std::string& source, const std::string& output,
    const DocumentTarget& target, const FontEncodings& fonts)
{
    const std::string name = quoted_utf8(source);
    // The document replaces its output, which a device or a pipe must not be.
    if (is_special(output))
        return fail_output("cannot write " + quoted_utf8(output) + ": not a regular file");
    const ReadableInput input(source);
    if (input.path().isEmpty())
        return fail_output(input.error());
    DocumentOutput document(output);
    if (document.path().isEmpty())
        return fail_output(document.commit());
    try {
        const ConversionReport report
            = convert_any_document(input.path(), document.path(), target, fonts);
        if (const std::string failure = document.commit(); !failure.empty())
            return fail_output(failure);
        for (const QString& line : report.lines())
            std::fprintf(stderr, "tolmerin-convert: %s: %s\n", name.c_str(), qUtf8Printable(line));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tolmerin-convert: %s: %s\n", name.c_str(), error.what());
        return kOutputFailed;
    }
    return 0;
}

// Converts each Word document by its fonts, reporting on standard error, going on past a failure.
int convert_documents(const DocumentOptions& options)
{
    FontEncodings fonts;
    if (const auto error = load_fonts(options.font_map, fonts))
        return fail(error->what());
    bool has_folder = false;
    const std::vector<std::string> documents = documents_of(options.files, has_folder);
    if (has_folder && !options.output.empty())
        return fail("a folder of documents needs --output-dir");
    for (const std::string& document : documents) {
        if (!std::filesystem::exists(status_of(document)))
            return fail("cannot open " + quoted_utf8(document) + ": No such file or directory");
    }
    if (!options.output_dir.empty()) {
        if (const std::string failure = folder_failure(options.output_dir); !failure.empty())
            return fail_output(failure);
    }
    const QString face
        = options.face.empty() ? usual_face(options.to) : QString::fromStdString(options.face);
    const DocumentTarget target {options.to, face};
    int status = 0;
    for (const std::string& document : documents) {
        const std::string output = options.output.empty()
            ? name_bytes(QDir(name_text(options.output_dir))
                             .filePath(converted_file_name(name_text(document))))
            : options.output;
        if (convert_document_file(document, output, target, fonts) != 0)
            status = kOutputFailed;
    }
    return status;
}

// Prints each phrase of the recording, cleaned and converted into the target.
int transcribe(const TranscribeOptions& options, const Output& out)
{
    std::vector<std::string> phrases;
    try {
        phrases = transcribe_recording(options.recording);
    } catch (const TranscriptionError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return kOutputFailed;
    }
    // Each phrase cleaned and converted as typed text is: its English stays English.
    Conversion phrase;
    phrase.from = std::string(kUnicodeEncoding);
    phrase.to = options.to;
    phrase.cleanup = Cleanup::OneLine;
    std::u32string lines;
    for (const std::string& words : phrases) {
        for (const auto& [text, in_face] : converted(phrase, decode_utf8(words).text))
            lines += text;
        lines += U'\n';
    }
    return write_output(out, encode_utf8(lines));
}

// The text a run writes goes to path, which is put in place once the run has written it;
// standard output when path is empty or "-". When keeps_partial, a run that went on past a file
// that failed keeps the text of the others.
int write_to(
    const std::string& path, bool keeps_partial, const std::function<int(const Output&)>& write)
{
    if (path.empty() || is_standard_output(path))
        return write(kStandardOutput);
    OutputFile file(path);
    if (file.stream() == nullptr)
        return fail_output(file.error());
    const int status = write({file.stream(), quoted_utf8(path)});
    const bool keep = status == 0 || (keeps_partial && status == kOutputFailed && file.written());
    if (keep && !file.commit())
        return fail_output(file.error());
    return status;
}

// The whole input, decoded, handed to use; input that cannot be read or decoded is bad use.
int with_input(
    const std::vector<std::string>& files, const std::function<int(const std::u32string&)>& use)
{
    const auto input = read_utf8_input(files);
    if (const auto* error = std::get_if<InputError>(&input))
        return fail(error->message);
    return use(std::get<std::u32string>(input));
}

int run_conversion(const ConvertOptions& options)
{
    const Conversion& conversion = options.conversion;
    if (const auto* folder = std::get_if<FolderOutput>(&options.output))
        return convert_each_file(conversion, *folder);
    if (const auto* docx = std::get_if<DocxOutput>(&options.output))
        return with_input(conversion.files,
            [&](const std::u32string& text) { return write_document(conversion, *docx, text); });
    return write_to(std::get<TextOutput>(options.output).path, false, [&](const Output& out) {
        if (conversion.cleanup != Cleanup::Lines)
            return convert_to_output(conversion, conversion.files, out);
        return with_input(conversion.files, [&](const std::u32string& text) {
            return convert_whole_to_output(conversion, text, out);
        });
    });
}

int run_transliteration(const TransliterateOptions& options)
{
    return write_to(options.output, false, [&](const Output& out) {
        return with_input(options.files, [&](const std::u32string& text) {
            return write_output(out, encode_utf8(transliterated(options, text)));
        });
    });
}

int run_detection(const DetectOptions& options)
{
    return write_to(options.output, false, [&](const Output& out) {
        return with_input(
            options.files, [&](const std::u32string& text) { return detect(text, out); });
    });
}

int run_reading(const ReadOptions& options)
{
    return write_to(
        options.output, true, [&](const Output& out) { return read_documents(options, out); });
}

int run_transcription(const TranscribeOptions& options)
{
    return write_to(
        options.output, false, [&](const Output& out) { return transcribe(options, out); });
}

int print_list(const NoOptions&)
{
    return write_output(kStandardOutput, registered_names("\n") + "\n");
}

int print_help(const NoOptions&)
{
    return write_output(kStandardOutput, kConvertUsage);
}

int print_version(const NoOptions&)
{
    return write_output(kStandardOutput, "tolmerin-convert " TOLMERIN_VERSION "\n");
}

// Reads a mode's options from the command line, its checks refusing what the mode cannot take
// before anything is written, and runs it.
template <typename Options, std::variant<Options, UsageError> (*read)(const CommandLine&),
    int (*run)(const Options&)>
int start(const CommandLine& line)
{
    const auto options = read(line);
    if (const auto* error = std::get_if<UsageError>(&options))
        return fail(error->message + " (see --help)");
    return run(std::get<Options>(options));
}

// A mode: the option that chooses it, or else what in the command line does (none: chosen when
// nothing else is), and its start.
struct ModeRow
{
    const char* option;
    bool (*chosen)(const CommandLine&);
    int (*start)(const CommandLine&);
};

// clang-format off
const ModeRow kModes[] = {
    {"detect",     nullptr,        start<DetectOptions, read_detect_options, run_detection>},
    {"read",       nullptr,        start<ReadOptions, read_read_options, run_reading>},
    {"transcribe", nullptr,        start<TranscribeOptions, read_transcribe_options, run_transcription>},
    {"document",   nullptr,        start<DocumentOptions, read_document_options, convert_documents>},
    {"list",       nullptr,        start<NoOptions, read_no_options, print_list>},
    {"help",       nullptr,        start<NoOptions, read_no_options, print_help>},
    {"version",    nullptr,        start<NoOptions, read_no_options, print_version>},
    {nullptr,      names_a_script, start<TransliterateOptions, read_transliterate_options, run_transliteration>},
    {nullptr,      nullptr,        start<ConvertOptions, read_convert_options, run_conversion>},
};
// clang-format on

// The mode the command line chooses; null when it names more than one.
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

} // namespace

int main(int argc, char** argv)
{
    use_binary_standard_streams();
    // Image plugins, the resource directory and the arguments need the application object.
    QCoreApplication application(argc, argv);
    const auto parsed = parse_command_line(command_line_arguments(argc, argv));
    if (const auto* error = std::get_if<UsageError>(&parsed))
        return fail(error->message + " (see --help)");
    const CommandLine& line = std::get<CommandLine>(parsed);
    const ModeRow* mode = chosen_mode(line);
    if (mode == nullptr)
        return fail("--detect, --read, --transcribe, --document, --list, --help and --version go "
                    "alone (see --help)");
    return mode->start(line);
}

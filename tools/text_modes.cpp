// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_modes.h"

#include "convert_runs.h"
#include "name_text.h"
#include "output_file.h"
#include "stream_conversion.h"
#include "utf8.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <input_file.h>
#include <script_detection.h>
#include <transliteration.h>

namespace tolmerin {

namespace {

// The input in the script --to names, or out of the script --from names into Gurmukhi.
std::u32string transliterated(const TransliterateOptions& options, const std::u32string& input)
{
    const std::u32string text = cleaned(options.cleanup, input);
    if (const std::optional<Script> to = find_script(options.to))
        return transliterate(text, *to);
    return to_gurmukhi(text, *find_script(options.from));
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

} // namespace

int run_conversion(const ConvertOptions& options)
{
    const Conversion& conversion = options.conversion;
    if (const auto* folder = std::get_if<FolderOutput>(&options.output))
        return convert_each_file(conversion, *folder);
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

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert_runs.h"

#include "input_files.h"
#include "input_reader.h"
#include "name_text.h"
#include "output_file.h"
#include "text_place.h"
#include "utf8.h"

#include <algorithm>
#include <mixed_text.h>
#include <punjabi_font_converter.h>
#include <sanitize.h>
#include <unicode_encodings.h>

namespace tolmerin {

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

std::string folder_failure(const std::string& folder)
{
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::u8path(folder), error);
    return error ? "cannot make the folder " + quoted_utf8(folder) + ": " + error.message()
                 : std::string();
}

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

std::filesystem::file_status status_of(const std::string& name)
{
    std::error_code error;
    return std::filesystem::status(std::filesystem::u8path(name), error);
}

bool is_special(const std::string& name)
{
    const std::filesystem::file_status status = status_of(name);
    return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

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

Stretches converted(const Conversion& options, const std::u32string& input)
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

int with_input(
    const std::vector<std::string>& files, const std::function<int(const std::u32string&)>& use)
{
    const auto input = read_utf8_input(files);
    if (const auto* error = std::get_if<InputError>(&input))
        return fail(error->message);
    return use(std::get<std::u32string>(input));
}

} // namespace tolmerin

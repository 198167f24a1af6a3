// SPDX-License-Identifier: GPL-3.0-or-later
// What the runs of tolmerin-convert's modes share: where their text goes, how they fail, the
// input's files and the conversion of a whole text with its report of what the target lacks.
#pragma once

#include "mode_options.h"
#include "stream_conversion.h"

#include <QString>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <unencodable.h>
#include <utility>
#include <vector>

namespace tolmerin {

constexpr int kOutputFailed = 1;
constexpr int kBadUse = 2;

// The message on standard error, and the status of bad use or of a failed output.
int fail(const std::string& message);
int fail_output(const std::string& message);

// Makes the folder of --output-dir; empty, or why it cannot be made.
std::string folder_failure(const std::string& folder);

// Where the results go: standard output, or the file of --output.
struct Output
{
    std::FILE* stream;
    std::string name; // for messages
};

extern const Output kStandardOutput;

int write_output(const Output& out, const std::string& bytes);

// The text a run writes goes to path, which is put in place once the run has written it;
// standard output when path is empty or "-". When keeps_partial, a run that went on past a file
// that failed keeps the text of the others.
int write_to(
    const std::string& path, bool keeps_partial, const std::function<int(const Output&)>& write);

// The whole input, decoded, handed to use; input that cannot be read or decoded is bad use.
int with_input(
    const std::vector<std::string>& files, const std::function<int(const std::u32string&)>& use);

// What name names, after symbolic links; a name need not be UTF-8.
std::filesystem::file_status status_of(const std::string& name);
// Something that is not a regular file stands at name: a folder, a device, a pipe, a socket.
bool is_special(const std::string& name);
// The first of files that cannot be read, as the message of bad use; empty when all can.
std::string unreadable_file(const std::vector<std::string>& files);

// Out of Unicode into a legacy encoding, English and other scripts stay as typed.
bool keeps_other_scripts(const Conversion& options);

QString cleaned(Cleanup cleanup, const QString& text);
std::u32string cleaned(Cleanup cleanup, const std::u32string& text);

// The converted input in stretches: in the target's face (true), or kept as typed.
using Stretches = std::vector<std::pair<std::u32string, bool>>;
Stretches converted(const Conversion& options, const std::u32string& input);

// Says on standard error what the target has no code for and where the first of it stands;
// with --strict that fails the run.
int report_unencodable(
    const Conversion& options, const Unencodable& lacking, const std::optional<InputPlace>& first);

// The whole input converted, in stretches; what the target has no code for is reported (and with
// -c left out), its status, with --strict a failure, in status.
Stretches converted_whole(const Conversion& options, const std::u32string& input, int& status);

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
// What each mode of tolmerin-convert takes from the command line: its own options, read from the
// command line once the mode's checks allow it. Each reader refuses an option the mode has no use
// for, and the input or output the mode cannot take, with a message of one line.
#pragma once

#include "convert_options.h"

#include <string>
#include <variant>
#include <vector>

namespace tolmerin {

// The clean-up of the input first: none, into one line (--sanitize), or keeping its lines and
// paragraphs as the window's panes do (--sanitize=lines).
enum class Cleanup
{
    None,
    OneLine,
    Lines,
};

// The text of the input converted from one encoding into another.
struct Conversion
{
    std::string from;
    std::string to;
    Cleanup cleanup = Cleanup::None;
    bool literal = false; // the whole text converted, other scripts too
    bool strict = false; // a character the target has no code for fails the run
    bool drop_unencodable = false; // -c: such characters left out of the output
    unsigned jobs = 0; // threads; 0: as many as cores for large input
    std::vector<std::string> files; // none: standard input
};

// The converted text goes to a file, or standard output when path is empty or "-".
struct TextOutput
{
    std::string path;
};
// Each file converted on its own into folder, under its own name.
struct FolderOutput
{
    std::string folder;
};
// A Word document at path, its converted text set in face (empty: the target's usual family).
struct DocxOutput
{
    std::string path;
    std::string face;
};

struct ConvertOptions
{
    Conversion conversion;
    std::variant<TextOutput, FolderOutput> output;
};

struct DocxOptions
{
    Conversion conversion;
    DocxOutput output;
};

// Unicode Gurmukhi into another script, or back from one; from or to names the script.
struct TransliterateOptions
{
    std::string from;
    std::string to;
    Cleanup cleanup = Cleanup::None;
    std::vector<std::string> files;
    std::string output;
};

struct DetectOptions
{
    std::vector<std::string> files; // one at most
    std::string output;
};

struct ReadOptions
{
    Cleanup cleanup = Cleanup::None;
    std::string font_map;
    std::vector<std::string> files;
    std::string output;
};

struct TranscribeOptions
{
    std::string recording;
    std::string to;
    std::string output;
};

// Word documents converted run by run into one document at output, or each into output_dir.
struct DocumentOptions
{
    std::string to;
    std::string face;
    std::string font_map;
    std::vector<std::string> files;
    std::string output;
    std::string output_dir;
};

struct NoOptions
{ };

std::variant<ConvertOptions, UsageError> read_convert_options(const CommandLine& line);
std::variant<DocxOptions, UsageError> read_docx_options(const CommandLine& line);
// The conversion's names, when one of them is a script rather than an encoding.
bool names_a_script(const CommandLine& line);
std::variant<TransliterateOptions, UsageError> read_transliterate_options(const CommandLine& line);
std::variant<DetectOptions, UsageError> read_detect_options(const CommandLine& line);
std::variant<ReadOptions, UsageError> read_read_options(const CommandLine& line);
std::variant<TranscribeOptions, UsageError> read_transcribe_options(const CommandLine& line);
std::variant<DocumentOptions, UsageError> read_document_options(const CommandLine& line);
// --list, --help and --version, which take nothing.
std::variant<NoOptions, UsageError> read_no_options(const CommandLine& line);

} // namespace tolmerin

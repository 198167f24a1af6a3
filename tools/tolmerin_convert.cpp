// tolmerin-convert: converts UTF-8 text between Gurmukhi encodings from the command line.
// Exit status: 0 done, 1 a file or the output failed, 2 bad use (nothing is written then).
#include "convert_options.h"
#include "input_reader.h"
#include "stream_conversion.h"
#include "utf8.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <document_conversion.h>
#include <document_reader.h>
#include <docx_writer.h>
#include <font_encodings.h>
#include <input_file.h>
#include <punjabi_font_converter.h>
#include <registry.h>
#include <sanitize.h>
#include <script_detection.h>
#include <target_labels.h>
#include <transcription.h>

#ifdef _WIN32
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <code_points.h>
#include <unistd.h>
#endif

using namespace tolmerin;

namespace {

constexpr int kOutputFailed = 1;
constexpr int kBadUse = 2;

int fail(const std::string& message)
{
    std::fprintf(stderr, "tolmerin-convert: %s\n", message.c_str());
    return kBadUse;
}

int write_output(const std::string& bytes)
{
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()
        || std::fflush(stdout) != 0) {
        std::perror("tolmerin-convert: cannot write standard output");
        return kOutputFailed;
    }
    return 0;
}

std::u32string converted(const ConvertOptions& options, const std::u32string& input)
{
    std::u32string text = input;
    if (options.sanitize)
        text = sanitize_unicode(QString::fromStdU32String(text)).toStdU32String();
    return PunjabiFontConverter().convert_font(text, options.from, options.to);
}

// Converts the input to standard output as it streams in.
int convert_to_output(const ConvertOptions& options)
{
    const StreamRequest request {options.from, options.to, options.sanitize, options.jobs};
    const std::optional<StreamFailure> failure = convert_stream(options.files, request, stdout);
    if (!failure)
        return 0;
    std::fprintf(stderr, "tolmerin-convert: %s\n", failure->message.c_str());
    return failure->bad_input ? kBadUse : kOutputFailed;
}

// The family the window's dropdown sets for an encoding, else the encoding's own name.
QString usual_face(const std::string& encoding)
{
    const char* family = family_for_encoding(encoding);
    return family != nullptr ? QString::fromUtf8(family) : QString::fromStdString(encoding);
}

int write_document(const ConvertOptions& options, const std::u32string& text)
{
    const QString face
        = options.face.empty() ? usual_face(options.to) : QString::fromStdString(options.face);
    try {
        save_docx(
            QString::fromStdString(options.docx), from_code_points(text), RunStyle {face, 26});
    } catch (const DocxError& error) {
        std::fprintf(stderr, "tolmerin-convert: cannot write the document: %s\n", error.what());
        return kOutputFailed;
    }
    return 0;
}

std::string detected(const std::u32string& input)
{
    const QString text = QString::fromStdU32String(input);
    return std::string(is_gurmukhi_unicode(text) ? "Unicode" : detect_legacy_font(text)) + "\n";
}

// "page 12/30" on standard error while the pages of a scan are read, when a person watches it;
// the line is rewritten for every page and ended when the file is done or fails.
class TerminalProgress
{
public:
    ReadProgress progress()
    {
        ReadProgress progress;
        if (isatty(fileno(stderr)))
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
int read_documents(const ConvertOptions& options)
{
    const PunjabiFontConverter converter;
    TerminalProgress terminal;
    int status = 0;
    for (const std::string& file : options.files) {
        const QString path = QString::fromStdString(file);
        try {
            QString text = read_text(path, converter, terminal.progress());
            terminal.end_line();
            if (options.sanitize)
                text = sanitize_unicode(text);
            if (write_output(text.toStdString() + "\n") != 0)
                return kOutputFailed;
        } catch (const std::exception& error) {
            terminal.end_line();
            std::fprintf(
                stderr, "tolmerin-convert: %s: %s\n", qPrintable(quoted(path)), error.what());
            status = kOutputFailed;
        }
    }
    return status;
}

// The Word documents named by files, a folder standing for the .docx files in it.
QStringList documents_of(const std::vector<std::string>& files, bool& has_folder)
{
    QStringList documents;
    for (const std::string& file : files) {
        const QFileInfo info(QString::fromStdString(file));
        if (!info.isDir()) {
            documents << info.filePath();
            continue;
        }
        has_folder = true;
        const QDir folder(info.filePath());
        for (const QString& name :
            folder.entryList({QStringLiteral("*.docx")}, QDir::Files, QDir::Name))
            documents << folder.filePath(name);
    }
    return documents;
}

// Converts each Word document by its fonts, reporting on standard error, going on past a failure.
int convert_documents(const ConvertOptions& options)
{
    FontEncodings fonts;
    try {
        fonts.add_user_map();
        if (!options.font_map.empty())
            fonts.add_map(QString::fromStdString(options.font_map));
    } catch (const FontMapError& error) {
        return fail(error.what());
    }
    bool has_folder = false;
    const QStringList documents = documents_of(options.files, has_folder);
    if (has_folder && !options.output.empty())
        return fail("a folder of documents needs --output-dir");
    for (const QString& document : documents) {
        if (!QFileInfo(document).isFile())
            return fail(
                "cannot open \"" + document.toStdString() + "\": No such file or directory");
    }
    if (!options.output_dir.empty() && !QDir().mkpath(QString::fromStdString(options.output_dir)))
        return fail("cannot make the folder " + options.output_dir);
    const QString face
        = options.face.empty() ? usual_face(options.to) : QString::fromStdString(options.face);
    const DocumentTarget target {options.to, face};
    int status = 0;
    for (const QString& document : documents) {
        const QString output = options.output.empty()
            ? QDir(QString::fromStdString(options.output_dir))
                  .filePath(QFileInfo(document).fileName())
            : QString::fromStdString(options.output);
        const QByteArray name = document.toUtf8();
        try {
            const ConversionReport report = convert_document(document, output, target, fonts);
            for (const QString& line : report.lines())
                std::fprintf(
                    stderr, "tolmerin-convert: %s: %s\n", name.constData(), qPrintable(line));
        } catch (const std::exception& error) {
            std::fprintf(stderr, "tolmerin-convert: %s: %s\n", name.constData(), error.what());
            status = kOutputFailed;
        }
    }
    return status;
}

// Prints each phrase of the recording, cleaned and converted into the target.
int transcribe(const ConvertOptions& options)
{
    std::vector<std::string> phrases;
    try {
        phrases = transcribe_recording(options.recording);
    } catch (const TranscriptionError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return kOutputFailed;
    }
    std::u32string lines;
    for (const std::string& phrase : phrases) {
        const QString cleaned = sanitize_unicode(QString::fromStdString(phrase));
        lines += PunjabiFontConverter().convert_font(
            cleaned.toStdU32String(), kUnicodeEncoding, options.to);
        lines += U'\n';
    }
    return write_output(encode_utf8(lines));
}

} // namespace

int main(int argc, char** argv)
{
    // Image plugins and the resource directory need the application object.
    QCoreApplication application(argc, argv);
    const auto parsed = parse_convert_options(std::vector<std::string>(argv + 1, argv + argc));
    if (const auto* error = std::get_if<UsageError>(&parsed))
        return fail(error->message + " (see --help)");
    const auto& options = std::get<ConvertOptions>(parsed);

    switch (options.mode) {
    case ConvertOptions::Mode::Help:
        return write_output(kConvertUsage);
    case ConvertOptions::Mode::Version:
        return write_output("tolmerin-convert " TOLMERIN_VERSION "\n");
    case ConvertOptions::Mode::List:
        return write_output(registered_names("\n") + "\n");
    case ConvertOptions::Mode::Read:
        return read_documents(options);
    case ConvertOptions::Mode::Transcribe:
        return transcribe(options);
    case ConvertOptions::Mode::Document:
        return convert_documents(options);
    case ConvertOptions::Mode::Convert:
        if (options.docx.empty())
            return convert_to_output(options);
        break;
    case ConvertOptions::Mode::Detect:
        break;
    }
    const auto input = read_utf8_input(options.files);
    if (const auto* error = std::get_if<InputError>(&input))
        return fail(error->message);
    const auto& text = std::get<std::u32string>(input);
    if (options.mode == ConvertOptions::Mode::Detect)
        return write_output(detected(text));
    return write_document(options, converted(options, text));
}

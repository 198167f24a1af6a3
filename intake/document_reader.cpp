// SPDX-License-Identifier: GPL-3.0-or-later
#include "document_reader.h"

#include "font_spans.h"
#include "image_formats.h"
#include "image_reader.h"
#include "ocr_engine.h"
#include "page_pipeline.h"
#include "page_preparation.h"
#include "page_renderer.h"
#include "pdf_text.h"
#include "read_error.h"
#include "text_file.h"
#include "text_layer_spaces.h"

#include <QFileInfo>
#include <code_points.h>
#include <cstdio>
#include <document_formats.h>
#include <font_encodings.h>
#include <input_file.h>
#include <optional>
#include <punjabi_font_converter.h>
#include <registry.h>
#include <resources.h>
#include <script_detection.h>
#include <vector>

namespace tolmerin {

namespace {

// From the last dot of the name, lower-cased; leading dots do not count.
QString extension_of(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    const int first_other = int(name.toStdU16String().find_first_not_of(u'.'));
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    if (first_other < 0 || dot <= first_other)
        return QString();
    return name.mid(dot).toLower();
}

bool has_visible_text(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return !c.isSpace(); });
}

// Standard error, so that a reader's complaint never mixes with the text on standard output; in
// UTF-8, as that text is.
void diagnose(const QString& line)
{
    std::fprintf(stderr, "%s\n", qUtf8Printable(line));
}

// A text extractor of the PDF chain: its pages' texts are joined with separator.
struct TextExtractor
{
    const char* name;
    const char* next; // named in the diagnostic when this one fails
    std::vector<PageSpans> (*pages)(const QString& path);
    char separator; // '\0': none
};

// The extractors this build has, in the order tried; a build may have none.
// clang-format off
const std::vector<TextExtractor> kTextExtractors = {
#ifdef TOLMERIN_WITH_POPPLER_TEXT
    {"Poppler", "MuPDF", &poppler_page_spans, '\0'},
#endif
#ifdef TOLMERIN_WITH_MUPDF
    {"MuPDF",   "OCR",   &mupdf_page_spans,   '\n'},
#endif
};
// clang-format on

// The text of a text layer, each span read by its font; nullopt when it holds nothing visible, for
// the next back end to try.
std::optional<QString> text_layer(const std::vector<PageSpans>& pages, char separator,
    const FontEncodings& fonts, const PunjabiFontConverter& converter)
{
    QStringList texts;
    for (const PageSpans& page : pages)
        texts << spans_to_unicode(page, fonts, converter);
    const QString text = texts.join(separator ? QString(QLatin1Char(separator)) : QString());
    if (!has_visible_text(text))
        return std::nullopt;
    return with_clusters_whole(text);
}

QString read_pdf(const QString& path, const PunjabiFontConverter& converter,
    const FontEncodings& fonts, const ReadProgress& progress)
{
    for (const TextExtractor& extractor : kTextExtractors) {
        if (progress.cancelled())
            throw ReadCancelled();
        try {
            const std::optional<QString> text
                = text_layer(extractor.pages(path), extractor.separator, fonts, converter);
            if (text)
                return *text;
        } catch (const std::exception& error) {
            diagnose(QStringLiteral("%1 text extraction failed (%2); switching to %3")
                         .arg(QLatin1String(extractor.name), QString::fromUtf8(error.what()),
                             QLatin1String(extractor.next)));
        }
    }
    if (!page_renderer_available())
        throw ReadError("the page renderer (Poppler's pdftoppm) was not found in " + POPPLER_PATH()
            + " for the OCR fallback");
    return to_unicode(recognize_pdf_pages(path, progress).join(QLatin1Char('\n')), converter);
}

QString read_by_extension(const QString& path, const PunjabiFontConverter& converter,
    const FontEncodings& fonts, const ReadProgress& progress)
{
    const QString extension = extension_of(path);
    if (document_format_of(path) != nullptr) {
        try {
            return read_document_paragraphs(path, fonts).join(QLatin1Char('\n'));
        } catch (const DocxError& error) {
            throw ReadError(error.message());
        }
    }
    if (extension == QLatin1String(".pdf"))
        return read_pdf(path, converter, fonts, progress);
    if (extension == QLatin1String(".txt")) {
        const TextFile file = read_text_file(path, converter);
        if (!file.converted_from.empty())
            progress.tell(QStringLiteral("converted from %1, the encoding it reads in")
                              .arg(QLatin1String(
                                  file.converted_from.data(), int(file.converted_from.size()))));
        return file.text;
    }
    if (const ImageFormat* image = image_format_of(path); image != nullptr)
        return to_unicode(
            recognize_pages(path, image->open, progress).join(QLatin1Char('\n')), converter);
    throw ReadError(QStringLiteral("Unsupported file type"));
}

} // namespace

QString read_text(const QString& path, const PunjabiFontConverter& converter,
    const FontEncodings& fonts, const ReadProgress& progress)
{
    // A pipe or a device could block for ever or never end; a directory is no document.
    if (is_special_file(path))
        throw ReadError("cannot read " + quoted_file_name(path) + ": not a regular file");
    QString text = read_by_extension(path, converter, fonts, progress);
    if (progress.cancelled())
        throw ReadCancelled();
    return text;
}

QString read_text(
    const QString& path, const PunjabiFontConverter& converter, const ReadProgress& progress)
{
    FontEncodings fonts;
    try {
        fonts.add_user_map();
    } catch (const FontMapError& error) {
        throw ReadError(QString::fromUtf8(error.what()));
    }
    return read_text(path, converter, fonts, progress);
}

QString ocr_image_from_pdf(const QImage& page, OcrEngine& engine, const std::atomic<bool>* cancel)
{
    return engine.recognize(prepare_page(page, kRenderDpi, cancel), cancel);
}

QString ocr_image(const QImage& image, OcrEngine& engine, const std::atomic<bool>* cancel)
{
    return engine.recognize(prepare_page(image, stated_dpi(image), cancel), cancel);
}

QString to_unicode(const QString& text, const PunjabiFontConverter& converter)
{
    // English, which the recognizer now reads as itself, is no legacy text to convert.
    if (is_gurmukhi_unicode(text) || is_plainly_not_legacy(text))
        return text;
    const std::string_view encoding = detect_legacy_font(text);
    return from_code_points(
        converter.convert_font(text.toStdU32String(), encoding, kUnicodeEncoding));
}

QString intake_backends()
{
    QStringList extractors;
    for (const TextExtractor& extractor : kTextExtractors)
        extractors << QLatin1String(extractor.name);
    return QStringLiteral("Document intake: PDF text layers by %1; pages rendered by %2")
        .arg(extractors.isEmpty() ? QStringLiteral("none") : extractors.join(QStringLiteral(", ")),
            page_renderer_description());
}

} // namespace tolmerin

#include "document_reader.h"

#include "image_reader.h"
#include "ocr_engine.h"
#include "page_pipeline.h"
#include "page_renderer.h"
#include "pdf_text.h"
#include "read_error.h"

#include <QFileInfo>
#include <cstdio>
#include <docx_reader.h>
#include <punjabi_font_converter.h>
#include <registry.h>
#include <resources.h>
#include <script_detection.h>
#include <vector>

namespace tolmerin {

namespace {

constexpr int kAssumedImageDpi = 300; // for image files that do not say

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

// Standard error, so that a reader's complaint never mixes with the text on standard output.
void diagnose(const QString& line)
{
    std::fprintf(stderr, "%s\n", qPrintable(line));
}

int dpi_of(const QImage& image)
{
    const int dpi = qRound(image.dotsPerMeterX() * 0.0254);
    return dpi >= 70 && dpi <= 2400 ? dpi : kAssumedImageDpi;
}

QString recognize(const QImage& image, int dpi, OcrEngine& engine, const std::atomic<bool>* cancel)
{
    return engine.recognize(to_bilevel(image), dpi, cancel);
}

// A text extractor of the PDF chain: its pages' texts are joined with separator.
struct TextExtractor
{
    const char* name;
    const char* next; // named in the diagnostic when this one fails
    QStringList (*page_texts)(const QString& path);
    char separator; // '\0': none
};

// The extractors this build has, in the order tried; a build may have none.
// clang-format off
const std::vector<TextExtractor> kTextExtractors = {
#ifdef TOLMERIN_WITH_POPPLER_TEXT
    {"Poppler", "MuPDF", &poppler_page_texts, '\0'},
#endif
#ifdef TOLMERIN_WITH_MUPDF
    {"MuPDF",   "OCR",   &mupdf_page_texts,   '\n'},
#endif
};
// clang-format on

QString read_pdf(
    const QString& path, const PunjabiFontConverter& converter, const ReadProgress& progress)
{
    for (const TextExtractor& extractor : kTextExtractors) {
        if (progress.cancelled())
            throw ReadCancelled();
        try {
            const QStringList pages = extractor.page_texts(path);
            const QString text = extractor.separator ? pages.join(QLatin1Char(extractor.separator))
                                                     : pages.join(QString());
            if (has_visible_text(text))
                return to_unicode(text, converter);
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

QString read_image_file(
    const QString& path, const PunjabiFontConverter& converter, const ReadProgress& progress)
{
    const QImage image = read_image(path);
    OcrEngine engine;
    const QString text = ocr_image(image, engine, progress.cancel);
    if (progress.cancelled())
        throw ReadCancelled();
    progress.report(1, 1);
    return to_unicode(text, converter);
}

QString read_by_extension(
    const QString& path, const PunjabiFontConverter& converter, const ReadProgress& progress)
{
    const QString extension = extension_of(path);
    if (extension == QLatin1String(".docx")) {
        try {
            FontEncodings fonts;
            fonts.add_user_map();
            return read_docx_paragraphs(path, fonts).join(QLatin1Char('\n'));
        } catch (const DocxError& error) {
            throw ReadError(error.message());
        } catch (const FontMapError& error) {
            throw ReadError(QString::fromUtf8(error.what()));
        }
    }
    if (extension == QLatin1String(".pdf"))
        return read_pdf(path, converter, progress);
    if (extension == QLatin1String(".png") || extension == QLatin1String(".jpg")
        || extension == QLatin1String(".jpeg"))
        return read_image_file(path, converter, progress);
    throw ReadError(QStringLiteral("Unsupported file type"));
}

} // namespace

QString read_text(
    const QString& path, const PunjabiFontConverter& converter, const ReadProgress& progress)
{
    QString text = read_by_extension(path, converter, progress);
    if (progress.cancelled())
        throw ReadCancelled();
    return text;
}

QString ocr_image_from_pdf(const QImage& page, OcrEngine& engine, const std::atomic<bool>* cancel)
{
    return recognize(page, kRenderDpi, engine, cancel);
}

QString ocr_image(const QImage& image, OcrEngine& engine, const std::atomic<bool>* cancel)
{
    return recognize(image, dpi_of(image), engine, cancel);
}

QString to_unicode(const QString& text, const PunjabiFontConverter& converter)
{
    if (is_gurmukhi_unicode(text))
        return text;
    const std::string_view encoding = detect_legacy_font(text);
    return QString::fromStdU32String(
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

#include "document_reader.h"

#include "image_reader.h"
#include "ocr_engine.h"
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

void diagnose(const QString& line)
{
    std::printf("%s\n", qPrintable(line));
}

int dpi_of(const QImage& image)
{
    const int dpi = qRound(image.dotsPerMeterX() * 0.0254);
    return dpi >= 70 && dpi <= 2400 ? dpi : kAssumedImageDpi;
}

QString recognize(const QImage& image, int dpi, OcrEngine& engine)
{
    return engine.recognize(to_bilevel(image), dpi);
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

QString read_pdf(const QString& path, const PunjabiFontConverter& converter)
{
    for (const TextExtractor& extractor : kTextExtractors) {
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
    const RenderedPages pages(path);
    OcrEngine engine;
    QStringList texts;
    for (int i = 0; i < pages.count(); ++i)
        texts << ocr_image_from_pdf(pages.page(i), engine);
    return to_unicode(texts.join(QLatin1Char('\n')), converter);
}

} // namespace

QString read_text(const QString& path, const PunjabiFontConverter& converter)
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
        return read_pdf(path, converter);
    if (extension == QLatin1String(".png") || extension == QLatin1String(".jpg")
        || extension == QLatin1String(".jpeg")) {
        const QImage image = read_image(path);
        OcrEngine engine;
        return to_unicode(ocr_image(image, engine), converter);
    }
    throw ReadError(QStringLiteral("Unsupported file type"));
}

QString ocr_image_from_pdf(const QImage& page, OcrEngine& engine)
{
    return recognize(page, kRenderDpi, engine);
}

QString ocr_image(const QImage& image, OcrEngine& engine)
{
    return recognize(image, dpi_of(image), engine);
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
    return QStringLiteral("Document intake: PDF text layers by %1; page renderer %2 (%3)")
        .arg(extractors.isEmpty() ? QStringLiteral("none") : extractors.join(QStringLiteral(", ")),
            page_renderer_available() ? QStringLiteral("found") : QStringLiteral("missing"),
            POPPLER_PATH());
}

} // namespace tolmerin

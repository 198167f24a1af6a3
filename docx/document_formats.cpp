// SPDX-License-Identifier: GPL-3.0-or-later
#include "document_formats.h"

#include "docx_reader.h"
#include "odt_conversion.h"
#include "odt_reader.h"
#include "rtf_conversion.h"
#include "rtf_reader.h"
#include "word97.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <iterator>

namespace tolmerin {

namespace {

QStringList read_word97(const QString& path, const FontEncodings& fonts)
{
    const QTemporaryDir work;
    return read_docx_paragraphs(word97_as_docx(path, work.path()), fonts);
}

ConversionReport convert_word97(const QString& source, const QString& output,
    const DocumentTarget& target, const FontEncodings& fonts)
{
    const QTemporaryDir work;
    return convert_document(word97_as_docx(source, work.path()), output, target, fonts);
}

// clang-format off
constexpr DocumentFormat kFormats[] = {
    {"Word",    "docx", "docx", read_docx_paragraphs, convert_document},
    {"Word 97", "doc",  "docx", read_word97,          convert_word97},
    {"OpenDocument", "odt", "odt", read_odt_paragraphs, convert_odt_document},
    {"RTF",     "rtf",  "rtf",  read_rtf_paragraphs,  convert_rtf_document},
};
// clang-format on

const DocumentFormat& format_or_fail(const QString& path)
{
    const DocumentFormat* format = document_format_of(path);
    if (format == nullptr)
        throw DocxError(QStringLiteral("not a document that can be converted: %1").arg(path));
    return *format;
}

} // namespace

const DocumentFormat* document_formats_begin()
{
    return std::begin(kFormats);
}

const DocumentFormat* document_formats_end()
{
    return std::end(kFormats);
}

const DocumentFormat* document_format_of(const QString& path)
{
    const QString extension = QFileInfo(path).suffix();
    for (const DocumentFormat& format : kFormats) {
        if (extension.compare(QLatin1String(format.extension), Qt::CaseInsensitive) == 0)
            return &format;
    }
    return nullptr;
}

QString converted_file_name(const QString& path)
{
    const QFileInfo file(path);
    const DocumentFormat* format = document_format_of(path);
    if (format == nullptr)
        return file.fileName();
    return file.completeBaseName() + '.' + QLatin1String(format->output_extension);
}

QStringList read_document_paragraphs(const QString& path, const FontEncodings& fonts)
{
    return format_or_fail(path).read(path, fonts);
}

ConversionReport convert_any_document(const QString& source, const QString& output,
    const DocumentTarget& target, const FontEncodings& fonts)
{
    return format_or_fail(source).convert(source, output, target, fonts);
}

} // namespace tolmerin

#include "document_formats.h"

#include "docx_reader.h"
#include "word97.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <iterator>

namespace tolmerin {

namespace {

// clang-format off
constexpr DocumentFormat kFormats[] = {
    {"Word",    "docx", "docx"},
    {"Word 97", "doc",  "docx"},
};
// clang-format on

bool is_word97(const DocumentFormat* format)
{
    return format == &kFormats[1];
}

const DocumentFormat& format_or_fail(const QString& path)
{
    const DocumentFormat* format = document_format_of(path);
    if (format == nullptr)
        throw DocxError(QStringLiteral("not a document that can be converted: %1").arg(path));
    return *format;
}

// A temporary .docx of a Word 97 file, or the file itself.
class AsWordFile
{
public:
    explicit AsWordFile(const QString& path)
        : path_(is_word97(&format_or_fail(path)) ? word97_as_docx(path, work_.path()) : path)
    { }
    const QString& path() const { return path_; }

private:
    QTemporaryDir work_;
    QString path_;
};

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
    const AsWordFile word(path);
    return read_docx_paragraphs(word.path(), fonts);
}

ConversionReport convert_any_document(const QString& source, const QString& output,
    const DocumentTarget& target, const FontEncodings& fonts)
{
    const AsWordFile word(source);
    return convert_document(word.path(), output, target, fonts);
}

} // namespace tolmerin

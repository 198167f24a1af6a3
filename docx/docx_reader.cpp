#include "docx_reader.h"

#include "docx_error.h"

#include <QFile>
#include <QXmlStreamReader>
#include <memory>
#include <zip.h>

namespace tolmerin {

namespace {

constexpr char kDocumentPart[] = "word/document.xml";

struct ZipCloser
{
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct ZipFileCloser
{
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

std::unique_ptr<zip_t, ZipCloser> open_zip(const QString& path)
{
    int error_code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error_code);
    if (archive == nullptr) {
        zip_error_t error;
        zip_error_init_with_code(&error, error_code);
        const QString reason = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        if (error_code == ZIP_ER_NOZIP || error_code == ZIP_ER_INCONS)
            throw DocxError("not a Word document (the file is no zip archive): " + path);
        throw DocxError("cannot open " + path + ": " + reason);
    }
    return std::unique_ptr<zip_t, ZipCloser>(archive);
}

// The uncompressed document part, refusing one past the limit whatever its header claims.
QByteArray read_document_part(zip_t* archive, const QString& path)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive, kDocumentPart, 0, &stat) != 0)
        throw DocxError("not a Word document (no word/document.xml inside): " + path);
    const auto too_large = [&path] {
        return DocxError(
            QStringLiteral("refusing %1: word/document.xml unpacks to more than %2 MiB")
                .arg(path)
                .arg(kMaxDocumentXmlBytes >> 20));
    };
    if ((stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(kMaxDocumentXmlBytes))
        throw too_large();
    const std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen(archive, kDocumentPart, 0));
    if (!file)
        throw DocxError("cannot unpack word/document.xml of " + path + ": "
            + QString::fromUtf8(zip_strerror(archive)));
    QByteArray xml;
    char buffer[1 << 16];
    zip_int64_t count = 0;
    while ((count = zip_fread(file.get(), buffer, sizeof buffer)) > 0) {
        if (xml.size() + count > kMaxDocumentXmlBytes)
            throw too_large();
        xml.append(buffer, int(count));
    }
    if (count < 0)
        throw DocxError("cannot unpack word/document.xml of " + path + ": "
            + QString::fromUtf8(zip_file_strerror(file.get())));
    return xml;
}

// A paragraph inside another (in a text box) is its own paragraph and ends first.
QStringList paragraphs_of(const QByteArray& xml, const QString& path)
{
    QStringList paragraphs;
    QStringList open; // the paragraphs being read, innermost last
    int body_depth = 0;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        const auto name = reader.qualifiedName(); // QStringRef in Qt 5, QStringView in Qt 6
        if (reader.isStartElement()) {
            if (name == QLatin1String("w:body"))
                ++body_depth;
            else if (body_depth > 0 && name == QLatin1String("w:p"))
                open << QString();
            else if (open.isEmpty())
                continue;
            else if (name == QLatin1String("w:t"))
                open.last() += reader.readElementText();
            else if (name == QLatin1String("w:tab"))
                open.last() += QLatin1Char('\t');
            else if (name == QLatin1String("w:br") || name == QLatin1String("w:cr"))
                open.last() += QLatin1Char('\n');
        } else if (reader.isEndElement()) {
            if (name == QLatin1String("w:body"))
                --body_depth;
            else if (name == QLatin1String("w:p") && !open.isEmpty())
                paragraphs << open.takeLast();
        }
    }
    if (reader.hasError())
        throw DocxError(QStringLiteral("cannot parse word/document.xml of %1: %2 (line %3)")
                            .arg(path, reader.errorString())
                            .arg(reader.lineNumber()));
    return paragraphs;
}

} // namespace

QStringList read_docx_paragraphs(const QString& path)
{
    const auto archive = open_zip(path);
    return paragraphs_of(read_document_part(archive.get(), path), path);
}

} // namespace tolmerin

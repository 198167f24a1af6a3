#include "docx_writer.h"

#include "docx_parts.h"

#include <QSaveFile>
#include <memory>
#include <zip.h>

namespace tolmerin {

namespace {

struct ZipSourceDeleter
{
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using ZipSource = std::unique_ptr<zip_source_t, ZipSourceDeleter>;

[[noreturn]] void fail(const QString& what, zip_error_t* error)
{
    throw DocxError((what + ": " + QString::fromUtf8(zip_error_strerror(error))).toStdString());
}

// Frees what zip_error_strerror may have allocated for an error this code owns.
struct OwnedZipError
{
    zip_error_t error;
    OwnedZipError() { zip_error_init(&error); }
    ~OwnedZipError() { zip_error_fini(&error); }
    OwnedZipError(const OwnedZipError&) = delete;
    OwnedZipError& operator=(const OwnedZipError&) = delete;
};

// Reads back the whole of an in-memory zip source that libzip has finished writing.
QByteArray contents_of(zip_source_t* source)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(source, &stat) != 0 || zip_source_open(source) != 0)
        fail(QStringLiteral("cannot read the document back"), zip_source_error(source));
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_source_read(source, bytes.data(), stat.size);
    zip_source_close(source);
    if (read != zip_int64_t(stat.size))
        fail(QStringLiteral("cannot read the document back"), zip_source_error(source));
    return bytes;
}

} // namespace

QByteArray build_docx(const QList<DocxRun>& runs)
{
    OwnedZipError owned;
    ZipSource buffer(zip_source_buffer_create(nullptr, 0, 0, &owned.error));
    if (!buffer)
        fail(QStringLiteral("cannot create the document"), &owned.error);
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &owned.error);
    if (archive == nullptr)
        fail(QStringLiteral("cannot create the document"), &owned.error);
    zip_source_keep(buffer.get()); // zip_close would free it, but its bytes are the result

    // The parts stay alive until zip_close, which is when libzip reads them.
    const QList<docx::Part> parts = docx::package_parts(runs);
    for (const docx::Part& part : parts) {
        zip_source_t* data
            = zip_source_buffer(archive, part.xml.constData(), zip_uint64_t(part.xml.size()), 0);
        if (data == nullptr || zip_file_add(archive, part.name, data, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(data);
            zip_error_t* archive_error = zip_get_error(archive);
            const QString message = QStringLiteral("cannot add ") + part.name + ": "
                + QString::fromUtf8(zip_error_strerror(archive_error));
            zip_discard(archive);
            throw DocxError(message.toStdString());
        }
    }
    if (zip_close(archive) != 0) {
        const QString message = QStringLiteral("cannot write the document: ")
            + QString::fromUtf8(zip_error_strerror(zip_get_error(archive)));
        zip_discard(archive);
        throw DocxError(message.toStdString());
    }
    return contents_of(buffer.get());
}

QByteArray build_docx(const QString& text, const RunStyle& style)
{
    return build_docx({DocxRun {text, style}});
}

void save_docx(const QString& path, const QString& text, const RunStyle& style)
{
    save_docx(path, {DocxRun {text, style}});
}

void save_docx(const QString& path, const QList<DocxRun>& runs)
{
    const QByteArray package = build_docx(runs);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(package) != package.size() || !file.commit())
        throw DocxError(QStringLiteral("%1: %2").arg(path, file.errorString()).toStdString());
}

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
#include "docx_package.h"

#include "zip_error.h"
#include "zip_open.h"

#include <QSaveFile>
#include <QSet>
#include <input_file.h>
#include <memory>
#include <utility>
#include <zip.h>

namespace tolmerin {

namespace {

struct ZipFileCloser
{
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};
struct ZipSourceDeleter
{
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using ZipSource = std::unique_ptr<zip_source_t, ZipSourceDeleter>;

DocxError unsafe(const QString& path, const QString& why)
{
    return DocxError(QStringLiteral("not a Word document we can read safely: %1 (%2)")
                         .arg(quoted_file_name(path), why));
}

// A name that could land outside the package when unpacked, or mean another part elsewhere.
bool is_escaping_name(const QString& name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.startsWith(QLatin1Char('\\'))
        || (name.size() > 1 && name[1] == QLatin1Char(':')))
        return true;
    const QStringList steps = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/')).split('/');
    return steps.contains(QStringLiteral(".."));
}

// budget is what is left of the limits for one part and for the whole package.
DocxError too_large(const QString& path, const QString& name, qint64 budget)
{
    if (budget >= kMaxPartBytes)
        return DocxError(QStringLiteral("refusing %1: %2 unpacks to more than %3 MiB")
                             .arg(quoted_file_name(path), quoted(name))
                             .arg(kMaxPartBytes >> 20));
    return DocxError(QStringLiteral("refusing %1: its parts unpack to more than %2 MiB")
                         .arg(quoted_file_name(path))
                         .arg(kMaxPackageBytes >> 20));
}

// The uncompressed bytes of one entry, refusing more than budget whatever its header claims.
QByteArray read_entry(
    zip_t* archive, zip_uint64_t index, const QString& name, qint64 budget, const QString& path)
{
    const std::unique_ptr<zip_file_t, ZipFileCloser> file(zip_fopen_index(archive, index, 0));
    if (!file)
        throw DocxError(QStringLiteral("cannot unpack %1 of %2: %3")
                            .arg(quoted(name), quoted_file_name(path),
                                QString::fromUtf8(zip_strerror(archive))));
    QByteArray data;
    char buffer[1 << 16];
    zip_int64_t count = 0;
    while ((count = zip_fread(file.get(), buffer, sizeof buffer)) > 0) {
        if (data.size() + count > budget)
            throw too_large(path, name, budget);
        data.append(buffer, int(count));
    }
    if (count < 0)
        throw DocxError(QStringLiteral("cannot unpack %1 of %2: %3")
                            .arg(quoted(name), quoted_file_name(path),
                                QString::fromUtf8(zip_file_strerror(file.get()))));
    return data;
}

// libzip's source callback for a part held in a file: it reads the file from its start as the
// archive is written.
zip_int64_t read_part_file(void* state, void* data, zip_uint64_t length, zip_source_cmd_t command)
{
    auto* file = static_cast<QIODevice*>(state);
    switch (command) {
    case ZIP_SOURCE_OPEN:
        return file->seek(0) ? 0 : -1;
    case ZIP_SOURCE_READ:
        return file->read(static_cast<char*>(data), qint64(length));
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE:
        return 0;
    case ZIP_SOURCE_STAT: {
        auto* stat = static_cast<zip_stat_t*>(data);
        zip_stat_init(stat);
        stat->size = zip_uint64_t(file->size());
        stat->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR: {
        int* codes = static_cast<int*>(data);
        codes[0] = ZIP_ER_READ;
        codes[1] = 0;
        return 2 * sizeof(int);
    }
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
            ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
    default:
        return -1;
    }
}

} // namespace

DocxPackage DocxPackage::read(const QString& path, Contents contents)
{
    if (is_special_file(path)) // a pipe would block the open for good
        throw DocxError("cannot open " + quoted_file_name(path) + ": not a regular file");
    const OpenedZip zip = open_zip(path);
    const auto& archive = zip.archive;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count > kMaxPackageParts)
        throw unsafe(path, QStringLiteral("more than %1 parts").arg(kMaxPackageParts));
    DocxPackage package;
    QSet<QString> names;
    qint64 total = 0;
    for (zip_uint64_t index = 0; index < zip_uint64_t(count); ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0)
            throw DocxError(
                QStringLiteral("cannot read the entries of %1: %2")
                    .arg(quoted_file_name(path), QString::fromUtf8(zip_strerror(archive.get()))));
        const QString name = QString::fromUtf8(stat.name);
        if (is_escaping_name(name))
            throw unsafe(path, "a part named " + quoted(name));
        if (names.contains(name.toLower()))
            throw unsafe(path, "two parts named " + quoted(name));
        names.insert(name.toLower());
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
            throw unsafe(path, quoted(name) + " is encrypted");
        if (name.endsWith(QLatin1Char('/')))
            continue; // a folder entry holds nothing
        if (contents == Contents::XmlParts && !name.endsWith(QLatin1String(".xml"))
            && !name.endsWith(QLatin1String(".rels")))
            continue;
        const qint64 budget = std::min(kMaxPartBytes, kMaxPackageBytes - total);
        if ((stat.valid & ZIP_STAT_SIZE) && stat.size > zip_uint64_t(budget))
            throw too_large(path, name, budget);
        PackagePart part {name, read_entry(archive.get(), index, name, budget, path),
            (stat.valid & ZIP_STAT_COMP_METHOD) && stat.comp_method == ZIP_CM_STORE};
        total += part.data.size();
        package.parts_.append(std::move(part));
    }
    return package;
}

const PackagePart* DocxPackage::find(const QString& name) const
{
    for (const PackagePart& part : parts_) {
        if (part.name == name)
            return &part;
    }
    return nullptr;
}

void DocxPackage::replace(const QString& name, const QByteArray& data)
{
    for (PackagePart& part : parts_) {
        if (part.name == name) {
            part.data = data;
            part.file.reset();
        }
    }
}

void DocxPackage::replace(const QString& name, std::shared_ptr<QIODevice> file)
{
    for (PackagePart& part : parts_) {
        if (part.name == name) {
            part.data.clear();
            part.file = file;
        }
    }
}

QByteArray DocxPackage::take(const QString& name)
{
    for (PackagePart& part : parts_) {
        if (part.name != name)
            continue;
        if (!part.file)
            return std::exchange(part.data, QByteArray());
        const std::shared_ptr<QIODevice> file = std::exchange(part.file, nullptr);
        if (!file->seek(0))
            throw DocxError(
                QStringLiteral("cannot read %1 back: %2").arg(name, file->errorString()));
        return file->readAll();
    }
    return QByteArray();
}

QByteArray DocxPackage::bytes() const
{
    return zip_archive(parts_);
}

QByteArray zip_archive(const QList<PackagePart>& parts)
{
    OwnedZipError owned;
    ZipSource buffer(zip_source_buffer_create(nullptr, 0, 0, &owned.error));
    if (!buffer)
        fail_with_zip_error(QStringLiteral("cannot create the document"), &owned.error);
    zip_t* archive = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &owned.error);
    if (archive == nullptr)
        fail_with_zip_error(QStringLiteral("cannot create the document"), &owned.error);
    zip_source_keep(buffer.get()); // zip_close would free it, but its bytes are the result

    // The parts stay alive until zip_close, which is when libzip reads them.
    for (const PackagePart& part : parts) {
        zip_source_t* data = part.file
            ? zip_source_function(archive, read_part_file, part.file.get())
            : zip_source_buffer(archive, part.data.constData(), zip_uint64_t(part.data.size()), 0);
        const QByteArray name = part.name.toUtf8();
        const zip_int64_t index = data == nullptr
            ? -1
            : zip_file_add(archive, name.constData(), data, ZIP_FL_ENC_UTF_8);
        if (index < 0
            || zip_set_file_compression(
                   archive, zip_uint64_t(index), part.stored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0)
                != 0) {
            if (index < 0)
                zip_source_free(data);
            const QString message = QStringLiteral("cannot add ") + part.name + ": "
                + QString::fromUtf8(zip_error_strerror(zip_get_error(archive)));
            zip_discard(archive);
            throw DocxError(message);
        }
    }
    if (zip_close(archive) != 0) {
        const QString message = QStringLiteral("cannot write the document: ")
            + QString::fromUtf8(zip_error_strerror(zip_get_error(archive)));
        zip_discard(archive);
        throw DocxError(message);
    }

    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(buffer.get(), &stat) != 0 || zip_source_open(buffer.get()) != 0)
        fail_with_zip_error(
            QStringLiteral("cannot read the document back"), zip_source_error(buffer.get()));
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_source_read(buffer.get(), bytes.data(), stat.size);
    zip_source_close(buffer.get());
    if (read != zip_int64_t(stat.size))
        fail_with_zip_error(
            QStringLiteral("cannot read the document back"), zip_source_error(buffer.get()));
    return bytes;
}

void save_atomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    const auto failed
        = [&] { return DocxError(QStringLiteral("%1: %2").arg(path, file.errorString())); };
    // Unbuffered, so that a full disk fails the write that meets it: QSaveFile's own buffer
    // would meet it only on closing, and its commit then reports success over a cut file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw failed();
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 wrote = file.write(bytes.constData() + written, bytes.size() - written);
        if (wrote <= 0)
            throw failed();
        written += wrote;
    }
    if (!file.commit())
        throw failed();
}

} // namespace tolmerin

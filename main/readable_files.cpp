// SPDX-License-Identifier: GPL-3.0-or-later
#include "readable_files.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QList>
#include <QStringList>
#include <document_formats.h>
#include <image_formats.h>

namespace tolmerin {

namespace {

struct ReadableKind
{
    QString name;
    QStringList extensions; // without the dot
};

// The kinds the reader takes: PDF, each document format, images and text.
QList<ReadableKind> readable_kinds()
{
    QList<ReadableKind> kinds {{QStringLiteral("PDF"), {QStringLiteral("pdf")}}};
    for (const DocumentFormat* format = document_formats_begin(); format != document_formats_end();
         ++format)
        kinds.append({QLatin1String(format->name), {QLatin1String(format->extension)}});
    QStringList images;
    for (const ImageFormat* format = image_formats_begin(); format != image_formats_end(); ++format)
        images << QLatin1String(format->extension);
    kinds.append({QCoreApplication::translate("ReadableFiles", "Images"), images});
    kinds.append({QCoreApplication::translate("ReadableFiles", "Text"), {QStringLiteral("txt")}});
    return kinds;
}

// "*.png *.jpg" or ".png, .jpg": each extension behind prefix, joined by separator.
QString listed(const QStringList& extensions, const QString& prefix, const QString& separator)
{
    QStringList items;
    for (const QString& extension : extensions)
        items << prefix + extension;
    return items.join(separator);
}

// "Name (*.a *.b)" for a dialog's filter.
QString filter_entry(const QString& name, const QStringList& extensions)
{
    return QStringLiteral("%1 (%2)").arg(name, listed(extensions, QStringLiteral("*."), " "));
}

// "All Supported (...)" first, then each kind.
QString filter_of(const QList<ReadableKind>& kinds)
{
    QStringList all;
    QStringList entries;
    for (const ReadableKind& kind : kinds) {
        all << kind.extensions;
        entries << filter_entry(kind.name, kind.extensions);
    }
    entries.prepend(
        filter_entry(QCoreApplication::translate("ReadableFiles", "All Supported"), all));
    return entries.join(QStringLiteral(";;"));
}

} // namespace

QString upload_filter()
{
    return filter_of(readable_kinds());
}

QString document_filter()
{
    QList<ReadableKind> documents;
    for (const DocumentFormat* format = document_formats_begin(); format != document_formats_end();
         ++format)
        documents.append({QLatin1String(format->name), {QLatin1String(format->extension)}});
    return filter_of(documents);
}

QString converted_document_filter(const QString& source)
{
    const DocumentFormat* format = document_format_of(source);
    const QString extension = QLatin1String(format != nullptr ? format->output_extension : "docx");
    const DocumentFormat* output = document_format_of("." + extension);
    return filter_entry(QLatin1String(output->name), {extension});
}

bool is_readable_file(const QString& path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    for (const ReadableKind& kind : readable_kinds()) {
        if (kind.extensions.contains(extension))
            return true;
    }
    return false;
}

QString readable_files_line()
{
    QStringList kinds;
    for (const ReadableKind& kind : readable_kinds())
        kinds << QStringLiteral("%1 (%2)").arg(
            kind.name, listed(kind.extensions, QStringLiteral("."), ", "));
    return QCoreApplication::translate("ReadableFiles", "Files that can be read: %1")
        .arg(kinds.join(QStringLiteral(", ")));
}

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
// A Word file as a zip package: its parts in archive order, read with guards against archives that
// are damaged, ambiguous or bombs, and written back atomically. Throws DocxError.
#pragma once

#include "docx_error.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <memory>

namespace tolmerin {

// Far above any real document; a zip bomb stops here, not in the machine's memory.
inline constexpr qint64 kMaxPartBytes = qint64(256) << 20;
inline constexpr qint64 kMaxPackageBytes = qint64(512) << 20;
inline constexpr int kMaxPackageParts = 10000;

struct PackagePart
{
    QString name;
    QByteArray data; // uncompressed
    bool stored = false; // kept uncompressed in the archive
    // When set, the part's bytes instead of data: a converted part written out as it was made,
    // so that it is never held in memory whole.
    std::shared_ptr<QIODevice> file = nullptr;
};

class DocxPackage
{
public:
    enum class Contents
    {
        AllParts,
        XmlParts, // enough to read the text
    };
    // The parts of the file at path. Refuses duplicate, absolute and ".." names and encrypted
    // parts, and more than the limits above.
    static DocxPackage read(const QString& path, Contents contents = Contents::AllParts);

    const QList<PackagePart>& parts() const { return parts_; }
    // The part named name, or nullptr.
    const PackagePart* find(const QString& name) const;
    // Replaces the data of an existing part.
    void replace(const QString& name, const QByteArray& data);
    // Replaces the data of an existing part by the bytes of file, open for reading.
    void replace(const QString& name, std::shared_ptr<QIODevice> file);
    // The data of an existing part, leaving it empty until replaced.
    QByteArray take(const QString& name);

    QByteArray bytes() const;

private:
    QList<PackagePart> parts_;
};

// The zip archive of parts, in their order.
QByteArray zip_archive(const QList<PackagePart>& parts);

// Writes bytes to path atomically: an existing file is replaced only once all is written.
void save_atomically(const QString& path, const QByteArray& bytes);

} // namespace tolmerin

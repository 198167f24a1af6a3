// SPDX-License-Identifier: GPL-3.0-or-later
#include "odt_package.h"

#include "xml_encoding.h"

#include <QXmlStreamReader>
#include <algorithm>
#include <input_file.h>

namespace tolmerin {

namespace {

constexpr char kManifest[] = "META-INF/manifest.xml";
constexpr char kMimetype[] = "mimetype";
constexpr char kTextMediaType[] = "application/vnd.oasis.opendocument.text";

// Whether the manifest says how a part is encrypted.
bool is_encrypted(const DocxPackage& package)
{
    const PackagePart* manifest = package.find(QLatin1String(kManifest));
    if (manifest == nullptr)
        return false;
    QXmlStreamReader reader(manifest->data);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement
            && reader.name() == QLatin1String("encryption-data"))
            return true;
    }
    return false;
}

} // namespace

DocxPackage read_odt_package(const QString& path, DocxPackage::Contents contents)
{
    DocxPackage package;
    try {
        package = DocxPackage::read(path, contents);
    } catch (const DocxError& error) {
        // The package reader's messages speak of Word documents.
        throw DocxError(
            error.message().replace(QLatin1String("Word document"), QLatin1String("document")));
    }
    if (is_encrypted(package))
        throw DocxError(QStringLiteral("cannot read %1: it is protected by a password; save it "
                                       "without one")
                            .arg(quoted_file_name(path)));
    if (package.find(QLatin1String(kOdtContent)) == nullptr)
        throw DocxError(QStringLiteral("not an OpenDocument text: %1 has no content.xml")
                            .arg(quoted_file_name(path)));
    return package;
}

QString odt_part_text(const DocxPackage& package, const QString& name)
{
    const PackagePart* part = package.find(name);
    if (part == nullptr)
        return QString();
    QByteArray utf8 = xml_as_utf8(part->data, name);
    if (utf8.startsWith("\xEF\xBB\xBF"))
        utf8.remove(0, 3); // the byte order mark is no character of the text
    return QString::fromUtf8(utf8);
}

QByteArray odt_archive(QList<PackagePart> parts)
{
    const auto mimetype = std::find_if(parts.begin(), parts.end(),
        [](const PackagePart& part) { return part.name == QLatin1String(kMimetype); });
    PackagePart first = mimetype != parts.end()
        ? *mimetype
        : PackagePart {QLatin1String(kMimetype), QByteArray(kTextMediaType), true};
    if (mimetype != parts.end())
        parts.erase(mimetype);
    first.stored = true;
    parts.prepend(first);
    return zip_archive(parts);
}

} // namespace tolmerin

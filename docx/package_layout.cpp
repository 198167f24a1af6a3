// SPDX-License-Identifier: GPL-3.0-or-later
#include "package_layout.h"

#include <QXmlStreamReader>

namespace tolmerin {

namespace {

constexpr char kContentTypesPart[] = "[Content_Types].xml";
constexpr char kMainDocumentPart[] = "word/document.xml";
constexpr char kStylesPart[] = "word/styles.xml";
constexpr int kFirstSecondaryStory = 4; // in kStoryTypes, after the main document's kinds
constexpr char kWordTypes[] = "application/vnd.openxmlformats-officedocument.wordprocessingml.";

// The story kinds by the end of their content type, in the order they are converted.
// clang-format off
constexpr const char* kStoryTypes[] = {
    "document.main+xml", "document.macroEnabled.main+xml", "template.main+xml",
    "template.macroEnabledTemplate.main+xml",
    "header+xml", "footer+xml", "footnotes+xml", "endnotes+xml", "comments+xml",
};
// clang-format on

} // namespace

PackageLayout package_layout(const DocxPackage& package)
{
    QList<QPair<int, QString>> stories; // kind, part name
    PackageLayout layout;
    const PackagePart* types = package.find(QString::fromLatin1(kContentTypesPart));
    QXmlStreamReader reader(types != nullptr ? types->data : QByteArray());
    while (types != nullptr && !reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != QLatin1String("Override"))
            continue;
        const QString type = reader.attributes().value(QLatin1String("ContentType")).toString();
        const QString name = reader.attributes().value(QLatin1String("PartName")).toString().mid(1);
        if (package.find(name) == nullptr)
            continue;
        if (type.endsWith(QLatin1String("theme+xml")) && layout.theme.isEmpty())
            layout.theme = name;
        if (!type.startsWith(QLatin1String(kWordTypes)))
            continue;
        const QString kind = type.mid(int(sizeof kWordTypes) - 1);
        if (kind == QLatin1String("styles+xml"))
            layout.styles = name;
        if (kind == QLatin1String("numbering+xml"))
            layout.numbering = name;
        for (int i = 0; i < int(std::size(kStoryTypes)); ++i) {
            if (kind == QLatin1String(kStoryTypes[i]))
                stories.append({i, name});
        }
    }
    if (reader.hasError())
        throw DocxError(QStringLiteral("cannot parse [Content_Types].xml: %1 (line %2)")
                            .arg(reader.errorString())
                            .arg(reader.lineNumber()));
    std::stable_sort(stories.begin(), stories.end(),
        [](const auto& a, const auto& b) { return a.first < b.first; });
    // A package without content types still has its parts where Word puts them.
    if (stories.isEmpty() || stories.first().first >= kFirstSecondaryStory) {
        if (package.find(QString::fromLatin1(kMainDocumentPart)) == nullptr)
            throw DocxError(QStringLiteral("not a Word document (no word/document.xml inside)"));
        stories.prepend({0, QString::fromLatin1(kMainDocumentPart)});
    }
    if (layout.styles.isEmpty() && package.find(QString::fromLatin1(kStylesPart)) != nullptr)
        layout.styles = QString::fromLatin1(kStylesPart);
    for (const auto& story : stories)
        layout.stories << story.second;
    return layout;
}

} // namespace tolmerin

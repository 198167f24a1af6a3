#include "readable_files.h"

#include <QFileInfo>
#include <QStringList>

namespace tolmerin {

namespace {

struct ReadableKind
{
    const char* name;
    const char* extensions; // separated by blanks, without the dot
};

// clang-format off
constexpr ReadableKind kReadableKinds[] = {
    {"PDF",    "pdf"},
    {"Word",   "docx doc"}, // .doc through LibreOffice
    {"Images", "png jpg jpeg"},
    {"Text",   "txt"},
};
// clang-format on

QStringList extensions_of(const ReadableKind& kind)
{
    return QString::fromLatin1(kind.extensions).split(' ');
}

// "*.png *.jpg" or ".png, .jpg": each extension behind prefix, joined by separator.
QString listed(const QStringList& extensions, const QString& prefix, const QString& separator)
{
    QStringList items;
    for (const QString& extension : extensions)
        items << prefix + extension;
    return items.join(separator);
}

} // namespace

QString upload_filter()
{
    QStringList all;
    QStringList entries;
    for (const ReadableKind& kind : kReadableKinds) {
        all << extensions_of(kind);
        entries << QStringLiteral("%1 (%2)").arg(
            QLatin1String(kind.name), listed(extensions_of(kind), QStringLiteral("*."), " "));
    }
    entries.prepend(
        QStringLiteral("All Supported (%1)").arg(listed(all, QStringLiteral("*."), " ")));
    return entries.join(QStringLiteral(";;"));
}

bool is_readable_file(const QString& path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    for (const ReadableKind& kind : kReadableKinds) {
        if (extensions_of(kind).contains(extension))
            return true;
    }
    return false;
}

QString readable_files_line()
{
    QStringList kinds;
    for (const ReadableKind& kind : kReadableKinds)
        kinds << QStringLiteral("%1 (%2)").arg(
            QLatin1String(kind.name), listed(extensions_of(kind), QStringLiteral("."), ", "));
    return QStringLiteral("Files that can be read: ") + kinds.join(QStringLiteral(", "));
}

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
#include "font_encodings.h"

#include "input_file.h"
#include "target_labels.h"
#include "unicode_encodings.h"

#include <QFile>
#include <QStandardPaths>
#include <algorithm>
#include <registry.h>
#include <string_view>

namespace tolmerin {

namespace {

// The registered name equal to name, as a view of the registry's own string.
std::string_view registered_name(const QString& name)
{
    for (const RegisteredFont& font : fontConvertorConfigs) {
        if (name == QLatin1String(font.name.data(), int(font.name.size())))
            return font.name;
    }
    return {};
}

// Style words a family name may end in, compared after letter case and separators are gone.
constexpr const char* kStyleSuffixes[] = {"regular", "normal", "bold", "italic", "oblique"};

// A PDF subset's family begins with six capital letters and a plus: "CAAAAA+".
constexpr int kSubsetPrefixLength = 7;

bool has_subset_prefix(const QString& family)
{
    if (family.size() < kSubsetPrefixLength || family[kSubsetPrefixLength - 1] != QLatin1Char('+'))
        return false;
    return std::all_of(family.begin(), family.begin() + kSubsetPrefixLength - 1,
        [](QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); });
}

// White space as ASCII has it, hyphens and underscores.
bool is_separator(QChar c)
{
    return std::u16string_view(u" \t\n\v\f\r_-").find(c.unicode()) != std::u16string_view::npos;
}

} // namespace

FontEncodings::FontEncodings()
{
    for (const RegisteredFont& font : fontConvertorConfigs) {
        if (!is_unicode(font.config))
            encodings_.insert(
                key_of(QString::fromUtf8(font.name.data(), int(font.name.size()))), font.name);
    }
    for (const TargetLabel& row : FONT_FAMILY_MAP) {
        const std::string_view encoding = registered_name(QString::fromUtf8(row.encoding));
        if (!encoding.empty() && !is_unicode(encoding))
            encodings_.insert(key_of(QString::fromUtf8(row.family)), encoding);
    }
}

// No QRegularExpression: this runs on the reading thread, and a MinGW thread that has matched one
// reads freed memory as it ends (Qt's per-thread match stack is destroyed after its storage).
QString FontEncodings::key_of(const QString& family)
{
    const QString trimmed = family.trimmed();
    QString key;
    for (const QChar c :
        QStringView(trimmed).mid(has_subset_prefix(trimmed) ? kSubsetPrefixLength : 0)) {
        if (!is_separator(c))
            key += c;
    }
    key = key.toLower();
    for (bool stripped = true; stripped;) {
        stripped = false;
        for (const char* suffix : kStyleSuffixes) {
            const QLatin1String word(suffix);
            if (key.size() > word.size() && key.endsWith(word)) {
                key.chop(word.size());
                stripped = true;
            }
        }
    }
    return key;
}

void FontEncodings::add_map(const QString& path)
{
    // A pipe would block the read and a device never end it.
    if (is_special_file(path))
        throw FontMapError(
            QStringLiteral("cannot read the font map %1: not a regular file").arg(quoted(path)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        throw FontMapError(QStringLiteral("cannot read the font map %1: %2")
                               .arg(quoted(path), file.errorString()));
    QHash<QString, std::string_view> added;
    int number = 0;
    while (!file.atEnd()) {
        ++number;
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const int equals = line.indexOf(QLatin1Char('='));
        const QString family = line.left(equals).trimmed();
        const QString encoding = line.mid(equals + 1).section(QLatin1Char('#'), 0, 0).trimmed();
        const auto where = [&] {
            return QStringLiteral("%1 line %2").arg(quoted(path), QString::number(number));
        };
        if (equals < 0 || family.isEmpty() || key_of(family).isEmpty() || encoding.isEmpty())
            throw FontMapError(where() + QStringLiteral(": expected \"Family = EncodingName\""));
        const std::string_view name = registered_name(encoding);
        if (name.empty())
            throw FontMapError(
                where() + QStringLiteral(": %1 is no registered encoding").arg(quoted(encoding)));
        added.insert(key_of(family), name);
    }
    for (auto it = added.cbegin(); it != added.cend(); ++it)
        encodings_.insert(it.key(), it.value());
}

void FontEncodings::add_user_map()
{
    const QString path = QStandardPaths::locate(QStandardPaths::GenericConfigLocation,
        QString::fromLatin1(kUserFontMapFolder) + '/' + QString::fromLatin1(kUserFontMapName));
    if (!path.isEmpty())
        add_map(path);
}

std::string_view FontEncodings::legacy_encoding(const QString& family) const
{
    const std::string_view encoding = encodings_.value(key_of(family));
    if (encoding.empty() || is_unicode(encoding))
        return {};
    return encoding;
}

} // namespace tolmerin

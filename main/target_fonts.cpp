// SPDX-License-Identifier: GPL-3.0-or-later
#include "target_fonts.h"

#include "platform_fonts.h"
#include "script_targets.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QTextEdit>
#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <resources.h>

namespace tolmerin {

namespace {

constexpr char kDefaultFamily[] = "Raavi";

// The labels that are words; translated_label looks each label up among these.
[[maybe_unused]] constexpr const char* TRANSLATED_LABELS[] = {
    QT_TRANSLATE_NOOP("TargetLabels", "Gurmukhi (Unicode)"),
    QT_TRANSLATE_NOOP("TargetLabels", "Raavi (Unicode)"),
};

struct CandidateFiles
{
    const char* family;
    std::array<const char*, 3> file_names; // unused places are nullptr
};

// The only file names ever looked for in the fonts folder, in the order tried.
// clang-format off
constexpr CandidateFiles kCandidateFiles[] = {
    {"Asees",       {"Asees.ttf", "ASEES_RG.TTF"}},
    {"AnmolLipi",   {"AnmolLipi.ttf", "Anmollipi.ttf", "Anmo000.ttf"}},
    {"Joy",         {"Joy.ttf", "Joy Regular.ttf"}},
    {"GurbaniLipi", {"GurbaniLipi.ttf", "Gurbani.ttf"}},
    {"AmritLipi",   {"AmritLipi.ttf", "Amrit.ttf"}},
    {"Satluj",      {"Satluj.ttf", "SatlujLipi.ttf"}},
    {"AmarLipi",    {"AmarLipi.ttf", "Amar.ttf"}},
    {"Raavi",       {"Raavi.ttf"}},
};
// clang-format on

QStringList candidate_file_names(const QString& family)
{
    QStringList names;
    for (const CandidateFiles& candidates : kCandidateFiles) {
        if (family != QLatin1String(candidates.family))
            continue;
        for (const char* name : candidates.file_names) {
            if (name != nullptr)
                names << QString::fromLatin1(name);
        }
    }
    return names;
}

std::optional<QString> find_system_family(const QString& desired)
{
    const QStringList families = QFontDatabase().families();
    if (families.contains(desired))
        return desired;
    const QString wanted = desired.toLower();
    for (const QString& family : families) {
        if (family.toLower() == wanted)
            return family;
    }
    for (const QString& family : families) {
        if (family.toLower().contains(wanted))
            return family;
    }
    return std::nullopt;
}

} // namespace

std::optional<QString> installed_gurmukhi_family()
{
    const QStringList families = QFontDatabase().families(QFontDatabase::Gurmukhi);
    for (const QString& preferred : preferred_gurmukhi_families()) {
        if (families.contains(preferred))
            return preferred;
    }
    if (families.isEmpty())
        return std::nullopt;
    return families.first();
}

QStringList dropdown_labels()
{
    QStringList labels;
    for (const TargetLabel& row : FONT_FAMILY_MAP)
        labels << QString::fromUtf8(row.label);
    return labels;
}

QString translated_label(const QString& label)
{
    return QCoreApplication::translate("TargetLabels", label.toUtf8().constData());
}

QString family_for_label(const QString& label)
{
    if (const std::optional<Script> script = script_of_label(label))
        return script_family(*script);
    const TargetLabel* row = find_target_label(label.toStdString());
    return QString::fromUtf8(row != nullptr ? row->family : kDefaultFamily);
}

QString encoding_for_label(const QString& label)
{
    if (const std::optional<Script> script = script_of_label(label))
        return encoding_of_script(*script);
    const TargetLabel* row = find_target_label(label.toStdString());
    return QString::fromUtf8(row != nullptr ? row->encoding : NO_CONVERSION);
}

bool lacks_conversion_table(const QString& label)
{
    const QString encoding = encoding_for_label(label);
    return encoding != QLatin1String(NO_CONVERSION)
        && find_font_config(encoding.toStdString()) == nullptr && !script_of_encoding(encoding);
}

QString shown_label(const QString& label)
{
    return lacks_conversion_table(label) ? unicode_label() : label;
}

QString unicode_label()
{
    for (const TargetLabel& row : FONT_FAMILY_MAP) {
        if (std::string_view(row.encoding) == NO_CONVERSION)
            return QString::fromUtf8(row.label);
    }
    return QString();
}

QString _first_family(const QStringList& fam)
{
    return fam.isEmpty() ? QString::fromLatin1(kDefaultFamily) : fam.first();
}

QString _first_family(const QString& fam)
{
    return fam.isEmpty() ? QString::fromLatin1(kDefaultFamily) : fam;
}

FontResolution load_or_find_family(const QString& desired)
{
    FontResolution resolution {desired, false};
    for (const QString& folder : fonts_folders()) {
        resolution = load_or_find_family(desired, folder);
        if (resolution.found)
            break;
    }
    return resolution;
}

FontResolution load_or_find_family(const QString& desired, const QString& fonts_folder)
{
    if (const std::optional<QString> family = find_system_family(desired))
        return {*family, true};
    const QDir folder(fonts_folder);
    if (!QFileInfo(fonts_folder).isDir())
        return {desired, false};
    for (const QString& name : candidate_file_names(desired)) {
        const QString path = folder.filePath(name);
        if (!QFileInfo::exists(path))
            continue;
        const int id = QFontDatabase::addApplicationFont(path);
        if (id == -1)
            continue;
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (!families.isEmpty())
            return {_first_family(families), true};
    }
    return {desired, false};
}

FontResolution resolve_target_font(const QString& label)
{
    FontResolution resolution = load_or_find_family(family_for_label(label));
    if (!resolution.found && encoding_for_label(label) == QLatin1String(NO_CONVERSION)) {
        // Unicode text needs no font of its own name, only one that draws Gurmukhi.
        if (const std::optional<QString> gurmukhi = installed_gurmukhi_family())
            resolution = {*gurmukhi, true};
    }
    return {_first_family(resolution.family), resolution.found};
}

void set_target_font(QTextEdit* widget, const QString& family)
{
    widget->setFont(QFont(family, 12));
    widget->setStyleSheet("QTextEdit { font-family: '" + family + "'; font-size: 12pt; }");
}

FontResolution apply_target_font(QTextEdit* widget, const QString& label)
{
    const FontResolution resolution = resolve_target_font(label);
    set_target_font(widget, resolution.family);
    return resolution;
}

} // namespace tolmerin

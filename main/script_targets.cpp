// SPDX-License-Identifier: GPL-3.0-or-later
#include "script_targets.h"

#include "platform_fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>

namespace tolmerin {

namespace {

struct ScriptTarget
{
    const char* label; // untranslated
    Script script;
    // Where none of the platform's faces is installed, any family for this writing system does;
    // not for Latin, which every legacy Gurmukhi font claims.
    QFontDatabase::WritingSystem writing_system; // Any: none
};

constexpr char kContext[] = "tolmerin::ScriptTargets";

// "script" sets them apart from the font names above them: they change the letters, not the font.
// clang-format off
constexpr ScriptTarget kScriptTargets[] = {
    {QT_TRANSLATE_NOOP("tolmerin::ScriptTargets", "Devanagari script"), Script::Devanagari, QFontDatabase::Devanagari},
    {QT_TRANSLATE_NOOP("tolmerin::ScriptTargets", "Shahmukhi script"),  Script::Shahmukhi,  QFontDatabase::Arabic},
    {QT_TRANSLATE_NOOP("tolmerin::ScriptTargets", "Roman, ISO 15919"),  Script::Iso15919,   QFontDatabase::Any},
    {QT_TRANSLATE_NOOP("tolmerin::ScriptTargets", "Roman, plain"),      Script::Roman,      QFontDatabase::Any},
};
// clang-format on

QString translated(const ScriptTarget& target)
{
    return QCoreApplication::translate(kContext, target.label);
}

const ScriptTarget& target_of(Script script)
{
    for (const ScriptTarget& target : kScriptTargets) {
        if (target.script == script)
            return target;
    }
    return kScriptTargets[0];
}

} // namespace

QStringList script_target_labels()
{
    QStringList labels;
    for (const ScriptTarget& target : kScriptTargets)
        labels << translated(target);
    return labels;
}

std::optional<Script> script_of_label(const QString& label)
{
    for (const ScriptTarget& target : kScriptTargets) {
        if (label == translated(target))
            return target.script;
    }
    return std::nullopt;
}

QString encoding_of_script(Script script)
{
    const std::string_view name = script_row(script).name;
    return QString::fromLatin1(name.data(), int(name.size()));
}

std::optional<Script> script_of_encoding(const QString& encoding)
{
    return find_script(encoding.toStdString());
}

QString script_family(Script script)
{
    const QStringList faces = preferred_script_families(script);
    const QFontDatabase fonts;
    const QStringList installed = fonts.families();
    for (const QString& face : faces) {
        if (installed.contains(face))
            return face;
    }
    const QFontDatabase::WritingSystem system = target_of(script).writing_system;
    const QStringList declaring
        = system == QFontDatabase::Any ? QStringList() : fonts.families(system);
    return declaring.isEmpty() ? faces.first() : declaring.first();
}

Qt::LayoutDirection script_direction(Script script)
{
    return script_row(script).right_to_left ? Qt::RightToLeft : Qt::LeftToRight;
}

Qt::LayoutDirection label_direction(const QString& label)
{
    const std::optional<Script> script = script_of_label(label);
    return script ? script_direction(*script) : Qt::LayoutDirectionAuto;
}

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
// The dropdown's transliteration targets: Gurmukhi written in another script, each with the face
// that draws it and the direction its lines run in.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <transliteration.h>

namespace tolmerin {

// The labels of the transliteration targets in the dropdown's order, in the user's language.
QStringList script_target_labels();
// The script label transliterates into; nothing for a label of a font.
std::optional<Script> script_of_label(const QString& label);

// What encoding_for_label says for a script's label: the script's name, as the command line
// takes it ("Shahmukhi"). Nothing for a name that is no script's.
QString encoding_of_script(Script script);
std::optional<Script> script_of_encoding(const QString& encoding);

// The family script is set in: the first installed of the platform's faces for it, else the first
// installed family that declares its writing system, else the platform's first face.
QString script_family(Script script);

Qt::LayoutDirection script_direction(Script script);
// That of label's script; for a label of a font none, the text's own letters decide.
Qt::LayoutDirection label_direction(const QString& label);

} // namespace tolmerin

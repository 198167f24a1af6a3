// SPDX-License-Identifier: GPL-3.0-or-later
// The lookups of the dropdown's vocabulary and the resolution of a family to a font of the
// system or of the fonts folder. Nothing here fails: a family that is
// found nowhere comes back unchanged with its flag cleared.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <target_labels.h>

class QTextEdit;

namespace tolmerin {

// The labels of the dropdown's fonts, in order; the transliterations follow them.
QStringList dropdown_labels();
// A label as the dropdown shows it, in the interface's language: the Unicode labels are words, the
// others the names of fonts, which stay as they are.
QString translated_label(const QString& label);
// The family of a label; "Raavi" for a label not in the table.
QString family_for_label(const QString& label);
// The encoding name of a label, or a transliteration's script name; NO_CONVERSION for a label
// not in the table.
QString encoding_for_label(const QString& label);
// Whether the label names an encoding that the engine has no conversion table for ("AmritLipi");
// a Unicode label or a transliteration needs none.
bool lacks_conversion_table(const QString& label);
// The label whose encoding and family the window shows label's text in: label itself, or the
// first Unicode label for one that lacks a conversion table, since its text stays Unicode and a
// legacy face would draw it wrongly or name the wrong font for it on the clipboard.
QString shown_label(const QString& label);
// The first Unicode label, "Gurmukhi (Unicode)".
QString unicode_label();

struct FontResolution
{
    QString family;
    bool found = false;

    bool operator==(const FontResolution& other) const
    {
        return family == other.family && found == other.found;
    }
    bool operator!=(const FontResolution& other) const { return !(*this == other); }
};

QString _first_family(const QStringList& fam);
QString _first_family(const QString& fam);

// The font for desired: a system family (exact, then ignoring case, then containing it), else
// the first candidate file of the fonts folder that registers and declares a family.
FontResolution load_or_find_family(const QString& desired);
FontResolution load_or_find_family(const QString& desired, const QString& fonts_folder);

// The installed family that best draws Unicode Gurmukhi: the first of the system's own
// (preferred_gurmukhi_families), then the first the font database lists for Gurmukhi; none when
// there is none.
std::optional<QString> installed_gurmukhi_family();

// Resolves the label's family and sets it on widget, at 12 points. A Unicode label whose family
// is found nowhere takes the installed Gurmukhi family instead, found.
FontResolution apply_target_font(QTextEdit* widget, const QString& label);
// The two halves of apply_target_font: the label's family resolved (never empty), and the family
// set on widget as its font and its own style sheet.
FontResolution resolve_target_font(const QString& label);
void set_target_font(QTextEdit* widget, const QString& family);

} // namespace tolmerin

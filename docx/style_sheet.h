// SPDX-License-Identifier: GPL-3.0-or-later
// A Word document's styles and theme fonts, to resolve a run's effective properties as Word does
// (ECMA-376 Part 1, 17.7.2): document defaults, then the table style of the cell it stands in
// with the conditional formats the cell meets, then the paragraph's style with its w:basedOn
// chain, then the run's character style with its chain, then the run's own w:rPr. Theme fonts
// (w:asciiTheme and the rest) are looked up in the theme part.
#pragma once

#include "run_properties.h"
#include "table_conditions.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <array>

namespace tolmerin {

class StyleSheet
{
public:
    StyleSheet() = default;
    // From the styles part and the theme part (either may be empty). Throws DocxError for XML
    // that does not parse.
    StyleSheet(const QByteArray& styles_xml, const QByteArray& theme_xml);

    // The properties a run of a paragraph in paragraph_style, in cell, has, given its own.
    RunProperties effective(
        const QString& paragraph_style, const TableCell& cell, const RunProperties& direct) const;

    // The family that draws slot under resolved properties, theme fonts looked up; empty: none.
    QString family(const RunProperties& resolved, FontSlot slot) const;

private:
    struct Style
    {
        QString based_on;
        RunProperties properties;
        std::array<RunProperties, kTableConditions> conditional; // of a table style
    };
    QList<const Style*> chain_of(const QString& style_id) const;
    RunProperties properties_of(const QString& style_id) const;
    RunProperties table_properties(const TableCell& cell) const;

    RunProperties defaults_;
    QHash<QString, Style> styles_;
    QString default_paragraph_style_;
    QString default_character_style_;
    QHash<QString, QString> theme_fonts_; // "minorHAnsi" and the rest -> typeface
    mutable QHash<QString, RunProperties> resolved_styles_; // by the styles and conditions
};

} // namespace tolmerin

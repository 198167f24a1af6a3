// SPDX-License-Identifier: GPL-3.0-or-later
#include "odt_reader.h"

#include "odt_package.h"
#include "odt_part.h"
#include "odt_plan.h"

#include <code_points.h>
#include <registry.h>
#include <vector>

namespace tolmerin {

namespace {

QString text_of(const OdtParagraph& paragraph, const std::vector<PlannedPiece>& pieces)
{
    QString text;
    for (const PlannedPiece& piece : pieces) {
        if (piece.raw_item() < 0)
            append_code_point(text, piece.c());
        else
            text += paragraph.runs[piece.run].items[piece.raw_item()].raw_text;
    }
    return text;
}

// The paragraphs of one part, each followed by those that stand in it.
QStringList paragraphs_of(const DocxPackage& package, const QString& part, bool keep_empty,
    OdtStyleSheet& styles, OdtParagraphPlanner& planner)
{
    if (package.find(part) == nullptr)
        return {};
    styles.begin_part();
    ConversionCounts counts;
    QStringList paragraphs;
    std::vector<QStringList> inside; // by depth: what stands in the open paragraph above it
    read_odt_part(odt_part_text(package, part), part, styles, [&](const OdtParagraph& paragraph) {
        const auto depth = std::size_t(paragraph.depth);
        inside.resize(std::max(inside.size(), depth + 2));
        QStringList block;
        if (!paragraph.tracked) {
            const QString text = text_of(paragraph, planner.plan(paragraph, counts).plan.pieces);
            if (keep_empty || !text.isEmpty())
                block << text;
        }
        block << inside[depth + 1];
        inside[depth + 1].clear();
        (depth == 0 ? paragraphs : inside[depth]) << block;
    });
    return paragraphs;
}

} // namespace

QStringList read_odt_paragraphs(const QString& path, const FontEncodings& fonts)
{
    const DocxPackage package = read_odt_package(path, DocxPackage::Contents::XmlParts);
    OdtStyleSheet styles;
    OdtParagraphPlanner planner(styles, fonts, kUnicodeEncoding);
    // The styles come first, for the body's paragraphs use them; the headers are read after it.
    const QStringList headers
        = paragraphs_of(package, QLatin1String(kOdtStyles), false, styles, planner);
    return paragraphs_of(package, QLatin1String(kOdtContent), true, styles, planner) + headers;
}

} // namespace tolmerin

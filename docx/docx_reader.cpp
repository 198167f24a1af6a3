// SPDX-License-Identifier: GPL-3.0-or-later
#include "docx_reader.h"

#include "docx_package.h"
#include "package_layout.h"
#include "paragraph_plan.h"
#include "story.h"
#include "style_sheet.h"
#include "xml_encoding.h"

#include <code_points.h>
#include <registry.h>

namespace tolmerin {

namespace {

QByteArray data_of(const DocxPackage& package, const QString& name)
{
    const PackagePart* part = package.find(name);
    return part != nullptr ? part->data : QByteArray();
}

// Appends the text of the pieces of paragraph from begin to end to text.
void append_text(const StoryParagraph& paragraph, const PlannedPiece* begin,
    const PlannedPiece* end, QString& text)
{
    for (const PlannedPiece* it = begin; it != end; ++it) {
        const PlannedPiece& piece = *it;
        const StoryRun& run = paragraph.runs[piece.run];
        if (run.deleted)
            continue;
        if (piece.raw_item() < 0) {
            append_code_point(text, piece.c());
            continue;
        }
        const QString& name = run.items[piece.raw_item()].raw_name;
        if (name == QLatin1String("tab"))
            text += QLatin1Char('\t');
        else if (name == QLatin1String("br") || name == QLatin1String("cr"))
            text += QLatin1Char('\n');
    }
}

} // namespace

QStringList read_docx_paragraphs(const QString& path, const FontEncodings& fonts)
{
    const DocxPackage package = DocxPackage::read(path, DocxPackage::Contents::XmlParts);
    const PackageLayout layout = package_layout(package);
    const StyleSheet styles(data_of(package, layout.styles), data_of(package, layout.theme));
    ParagraphPlanner planner(styles, fonts, kUnicodeEncoding);
    ConversionCounts counts;
    QStringList paragraphs;
    for (const QString& part : layout.stories) {
        const bool body = part == layout.stories.first();
        const Story story {xml_as_utf8(data_of(package, part), part)};
        QStringList text_boxes; // of the paragraph being read: they follow it
        read_story(story, part, [&](const StoryParagraph& paragraph) {
            if (paragraph.fallback)
                return;
            QString text;
            planner.plan(paragraph, counts,
                [&](const PlannedPiece* begin, const PlannedPiece* end,
                    const std::vector<RunFate>&) { append_text(paragraph, begin, end, text); });
            // The notes' separators and the empty paragraphs around headers are no text.
            if (!body && text.isEmpty())
                return;
            if (paragraph.nested) {
                text_boxes << text;
                return;
            }
            paragraphs << text << text_boxes;
            text_boxes.clear();
        });
    }
    return paragraphs;
}

} // namespace tolmerin

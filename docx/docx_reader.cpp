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

QString text_of(const StoryParagraph& paragraph, const std::vector<PlannedPiece>& pieces)
{
    QString text;
    for (const PlannedPiece& piece : pieces) {
        const StoryRun& run = paragraph.runs[piece.run];
        if (run.deleted)
            continue;
        if (piece.raw_item < 0) {
            append_code_point(text, piece.c);
            continue;
        }
        const QString& name = run.items[piece.raw_item].raw_name;
        if (name == QLatin1String("tab"))
            text += QLatin1Char('\t');
        else if (name == QLatin1String("br") || name == QLatin1String("cr"))
            text += QLatin1Char('\n');
    }
    return text;
}

} // namespace

QStringList read_docx_paragraphs(const QString& path, const FontEncodings& fonts)
{
    const DocxPackage package = DocxPackage::read(path, DocxPackage::Contents::XmlParts);
    const PackageLayout layout = package_layout(package);
    const QString& main = layout.stories.first();
    const StyleSheet styles(data_of(package, layout.styles), data_of(package, layout.theme));
    ParagraphPlanner planner(styles, fonts, kUnicodeEncoding);
    ConversionCounts counts;
    QStringList paragraphs;
    const Story story {xml_as_utf8(data_of(package, main), main)};
    read_story(story, main, [&](const StoryParagraph& paragraph) {
        paragraphs << text_of(paragraph, planner.plan(paragraph, counts).pieces);
    });
    return paragraphs;
}

} // namespace tolmerin

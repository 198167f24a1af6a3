#include "document_conversion.h"

#include "package_layout.h"
#include "run_writer.h"
#include "story.h"
#include "style_sheet.h"

#include <QFileInfo>
#include <algorithm>
#include <registry.h>

namespace tolmerin {

namespace {

struct Replacement
{
    Slice slice;
    QString xml;
};

// The part's text with each replacement in place of its slice; replacements are in order.
QString spliced(const QString& xml, const std::vector<Replacement>& replacements)
{
    QString result;
    result.reserve(xml.size() + xml.size() / 8);
    int copied = 0;
    for (const Replacement& replacement : replacements) {
        result += QStringView(xml).mid(copied, replacement.slice.begin - copied);
        result += replacement.xml;
        copied = replacement.slice.end;
    }
    result += QStringView(xml).mid(copied);
    return result;
}

// Converts one story part; true when something in it changed.
bool convert_story(DocxPackage& package, const QString& part_name, const StyleSheet& styles,
    ParagraphPlanner& planner, const ConvertedFace& face, ConversionCounts& counts)
{
    const Story story = read_story(package.find(part_name)->data, part_name);
    std::vector<Replacement> replacements;
    for (const StoryParagraph& paragraph : story.paragraphs) {
        // The pieces come in the order of their runs, each run's in one stretch.
        const std::vector<PlannedPiece> pieces = planner.plan(story, paragraph, counts);
        for (auto begin = pieces.begin(); begin != pieces.end();) {
            const auto end = std::find_if(begin, pieces.end(),
                [run = begin->run](const PlannedPiece& piece) { return piece.run != run; });
            if (std::any_of(
                    begin, end, [](const PlannedPiece& piece) { return piece.converted; })) {
                const StoryRun& run = story.runs[begin->run];
                replacements.push_back({run.whole,
                    rewritten_run(story, run, std::vector<PlannedPiece>(begin, end),
                        styles.effective(paragraph.style, run.direct), face)});
            }
            begin = end;
        }
    }
    if (replacements.empty())
        return false;
    std::sort(replacements.begin(), replacements.end(),
        [](const Replacement& a, const Replacement& b) { return a.slice.begin < b.slice.begin; });
    package.replace(part_name, spliced(story.xml, replacements).toUtf8());
    return true;
}

} // namespace

QStringList ConversionReport::lines() const
{
    QStringList lines;
    for (auto it = counts.converted_runs.cbegin(); it != counts.converted_runs.cend(); ++it)
        lines << QStringLiteral("converted %1 run%2 set in %3")
                     .arg(it.value())
                     .arg(it.value() == 1 ? "" : "s")
                     .arg(it.key());
    if (counts.converted_runs.isEmpty())
        lines << QStringLiteral("converted no run: no text is set in a font of another encoding");
    QStringList fonts = counts.fonts_without_encoding.values();
    fonts.sort(Qt::CaseInsensitive);
    if (!fonts.isEmpty())
        lines << QStringLiteral(
            "fonts that name no encoding (add them to %1 if they are legacy): %2")
                     .arg(QLatin1String(kUserFontMapName), fonts.join(QStringLiteral(", ")));
    lines << QStringLiteral("left %1 run%2 as %3")
                 .arg(counts.runs_left_alone)
                 .arg(counts.runs_left_alone == 1 ? "" : "s")
                 .arg(counts.runs_left_alone == 1 ? "it was" : "they were");
    return lines;
}

ConversionReport convert_package(
    DocxPackage& package, const DocumentTarget& target, const FontEncodings& fonts)
{
    const FontConfig* config = find_font_config(target.encoding);
    if (config == nullptr)
        throw DocxError("no encoding is registered as " + QString::fromStdString(target.encoding));
    const PackageLayout layout = package_layout(package);
    const StyleSheet styles(
        layout.styles.isEmpty() ? QByteArray() : package.find(layout.styles)->data,
        layout.theme.isEmpty() ? QByteArray() : package.find(layout.theme)->data);
    ParagraphPlanner planner(styles, fonts, target.encoding);
    const ConvertedFace face {target.face, !config->moveRightCharacters.empty()};
    ConversionReport report;
    for (const QString& story : layout.stories)
        convert_story(package, story, styles, planner, face, report.counts);
    return report;
}

ConversionReport convert_document(const QString& source, const QString& output,
    const DocumentTarget& target, const FontEncodings& fonts)
{
    const QFileInfo source_file(source);
    const QFileInfo output_file(output);
    if (output_file.exists()
        && (output_file.canonicalFilePath() == source_file.canonicalFilePath()))
        throw DocxError(
            QStringLiteral("refusing to write %1 over the document it converts").arg(output));
    DocxPackage package = DocxPackage::read(source);
    const ConversionReport report = convert_package(package, target, fonts);
    save_atomically(output, package.bytes());
    return report;
}

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf_reader.h"

#include "rtf_plan.h"
#include "rtf_stories.h"
#include "rtf_tokenizer.h"

#include <QFile>
#include <array>
#include <code_points.h>
#include <input_file.h>
#include <registry.h>

namespace tolmerin {

namespace {

QString text_of(const RtfParagraph& paragraph, const std::vector<PlannedPiece>& pieces)
{
    QString text;
    for (const PlannedPiece& piece : pieces) {
        if (paragraph.runs[std::size_t(piece.run)].deleted)
            continue;
        if (piece.raw_item() < 0) {
            append_code_point(text, piece.c());
            continue;
        }
        const RtfBreak brk = paragraph.chars[std::size_t(piece.raw_item())].brk;
        text += brk == RtfBreak::Tab || brk == RtfBreak::Cell ? QLatin1Char('\t')
                                                              : QLatin1Char('\n');
    }
    return text;
}

} // namespace

QByteArray read_rtf_file(const QString& path)
{
    if (is_special_file(path)) // a pipe would block the open for good
        throw DocxError("cannot open " + quoted_file_name(path) + ": not a regular file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw DocxError("cannot open " + quoted_file_name(path) + ": " + file.errorString());
    if (file.size() > kMaxRtfBytes)
        throw rtf_error(path, QStringLiteral("it holds more than %1 MiB").arg(kMaxRtfBytes >> 20));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw DocxError("cannot read " + quoted_file_name(path) + ": " + file.errorString());
    return bytes;
}

QStringList read_rtf_paragraphs(const QString& path, const FontEncodings& fonts)
{
    const QByteArray rtf = read_rtf_file(path);
    RtfStoryReader reader(rtf, path, fonts);
    RtfPlanner planner(reader.font_table(), fonts, kUnicodeEncoding);
    ConversionCounts counts;
    QStringList body;
    QStringList text_boxes; // of the paragraph being read: they follow it
    // After the body: headers and footers, notes, comments.
    std::array<QStringList, 3> others;
    reader.read([&](const RtfParagraph& paragraph) {
        if (paragraph.fallback)
            return;
        const QString text = text_of(paragraph, planner.plan(paragraph, counts).pieces);
        switch (paragraph.story) {
        case RtfStory::Body:
            body << text << text_boxes;
            text_boxes.clear();
            return;
        case RtfStory::TextBox:
            if (text.isEmpty())
                return;
            if (paragraph.enclosed)
                text_boxes << text;
            else
                body << text;
            return;
        default: {
            // In the order of RtfStory.
            QStringList& story
                = others[std::size_t(paragraph.story) - std::size_t(RtfStory::HeaderFooter)];
            if (!text.isEmpty())
                story << text;
            story << text_boxes;
            text_boxes.clear();
        }
        }
    });
    body << text_boxes;
    for (const QStringList& story : others)
        body << story;
    return body;
}

} // namespace tolmerin

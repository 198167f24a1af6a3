// SPDX-License-Identifier: GPL-3.0-or-later
#include "converted_text.h"

#include "script_targets.h"

#include <QMimeData>
#include <mixed_text.h>
#include <punjabi_font_converter.h>
#include <target_labels.h>

namespace tolmerin {

namespace {

constexpr int kWordHalfPoints = 26;

QString html_escaped(QString text)
{
    return text.replace('&', QLatin1String("&amp;"))
        .replace('<', QLatin1String("&lt;"))
        .replace('>', QLatin1String("&gt;"))
        .replace('\n', QLatin1String("<br>"));
}

QString span(const QString& face, const QString& text)
{
    return "<span style=\"font-family:'" + face + "'; font-size:14pt;\">" + html_escaped(text)
        + "</span>";
}

QString face_of(const ConvertedStretch& stretch, const QString& face)
{
    return stretch.in_face ? face : QString::fromLatin1(LATIN_FACE);
}

} // namespace

ConvertedText convert_for_target(
    const PunjabiFontConverter& converter, const QString& cleaned, const QString& encoding)
{
    if (cleaned.isEmpty())
        return {};
    if (encoding == QLatin1String(NO_CONVERSION))
        return {{cleaned, true}};
    // A transliteration keeps whatever is not Gurmukhi as it is, in a face that draws it.
    if (const std::optional<Script> script = script_of_encoding(encoding))
        return {
            {QString::fromStdU32String(transliterate(cleaned.toStdU32String(), *script)), true}};
    const std::u32string text = cleaned.toStdU32String();
    const std::string target = encoding.toStdString();
    ConvertedText converted;
    for (const TextStretch& stretch : gurmukhi_stretches(text, target)) {
        const std::u32string part = text.substr(stretch.begin, stretch.end - stretch.begin);
        converted.append({QString::fromStdU32String(stretch.gurmukhi
                                  ? converter.convert_font(part, CONV_SOURCE_UNICODE, target)
                                  : part),
            stretch.gurmukhi});
    }
    return converted;
}

QString plain_text(const ConvertedText& converted)
{
    QString text;
    for (const ConvertedStretch& stretch : converted)
        text += stretch.text;
    return text;
}

Unencodable unencodable_of(const ConvertedText& converted, const QString& encoding)
{
    std::u32string in_face;
    for (const ConvertedStretch& stretch : converted) {
        if (stretch.in_face)
            in_face += stretch.text.toStdU32String();
    }
    return unencodable_characters(in_face, encoding.toStdString());
}

QString clipboard_html(
    const ConvertedText& converted, const QString& face, Qt::LayoutDirection direction)
{
    QString html;
    if (converted.isEmpty())
        html = span(face, QString());
    for (const ConvertedStretch& stretch : converted)
        html += span(face_of(stretch, face), stretch.text);
    // A block of its own: a paragraph's direction is what word processors take from a paste.
    if (direction == Qt::RightToLeft)
        return "<div dir=\"rtl\">" + html + "</div>";
    return html;
}

QMimeData* converted_mime_data(
    const ConvertedText& converted, const QString& face, Qt::LayoutDirection direction)
{
    auto* mime = new QMimeData;
    mime->setHtml(clipboard_html(converted, face, direction));
    mime->setText(plain_text(converted));
    return mime;
}

QList<DocxRun> docx_runs(
    const ConvertedText& converted, const QString& face, Qt::LayoutDirection direction)
{
    QList<DocxRun> runs;
    for (const ConvertedStretch& stretch : converted)
        runs.append({stretch.text,
            RunStyle {face_of(stretch, face), kWordHalfPoints, direction == Qt::RightToLeft}});
    return runs;
}

} // namespace tolmerin

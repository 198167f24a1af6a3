// SPDX-License-Identifier: GPL-3.0-or-later
#include "docx_parts.h"

#include "xml_encoding.h"

#include <QDateTime>
#include <QXmlStreamWriter>
#include <algorithm>
#include <code_points.h>

namespace tolmerin::docx {

namespace {

constexpr char kWordNamespace[] = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// clang-format off
constexpr char kContentTypes[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)" "\n"
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="xml" ContentType="application/xml"/>)"
    R"(<Override PartName="/word/document.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml"/>)"
    R"(<Override PartName="/word/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.wordprocessingml.styles+xml"/>)"
    R"(<Override PartName="/docProps/core.xml" ContentType="application/vnd.openxmlformats-package.core-properties+xml"/>)"
    R"(<Override PartName="/docProps/app.xml" ContentType="application/vnd.openxmlformats-officedocument.extended-properties+xml"/>)"
    R"(</Types>)";

constexpr char kPackageRelationships[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)" "\n"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="word/document.xml"/>)"
    R"(<Relationship Id="rId2" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties" Target="docProps/core.xml"/>)"
    R"(<Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties" Target="docProps/app.xml"/>)"
    R"(</Relationships>)";

constexpr char kDocumentRelationships[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)" "\n"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/>)"
    R"(</Relationships>)";

constexpr char kStyles[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)" "\n"
    R"(<w:styles xmlns:w="http://schemas.openxmlformats.org/wordprocessingml/2006/main">)"
    R"(<w:docDefaults>)"
    R"(<w:rPrDefault><w:rPr><w:sz w:val="24"/><w:szCs w:val="24"/><w:lang w:val="en-US" w:bidi="pa-IN"/></w:rPr></w:rPrDefault>)"
    R"(<w:pPrDefault><w:pPr><w:spacing w:after="160" w:line="259" w:lineRule="auto"/></w:pPr></w:pPrDefault>)"
    R"(</w:docDefaults>)"
    R"(<w:style w:type="paragraph" w:default="1" w:styleId="Normal"><w:name w:val="Normal"/><w:qFormat/></w:style>)"
    R"(</w:styles>)";

constexpr char kAppProperties[] =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)" "\n"
    R"(<Properties xmlns="http://schemas.openxmlformats.org/officeDocument/2006/extended-properties">)"
    R"(<Application>Tolmerin</Application>)"
    R"(</Properties>)";
// clang-format on

// The code points of text, without lone surrogates and characters XML cannot hold.
std::u32string xml_characters(const QString& text)
{
    std::u32string kept;
    kept.reserve(std::size_t(text.size()));
    for (int i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        char32_t c = unit.unicode();
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            c = QChar::surrogateToUcs4(unit, text[++i]);
        else if (unit.isSurrogate())
            continue;
        if (xml_can_hold(c))
            kept.push_back(c);
    }
    return kept;
}

void write_run_text(QXmlStreamWriter& xml, const std::u32string& text)
{
    std::u32string pending;
    const auto flush = [&] {
        if (pending.empty())
            return;
        xml.writeStartElement("w:t");
        xml.writeAttribute("xml:space", "preserve");
        xml.writeCharacters(from_code_points(pending));
        xml.writeEndElement();
        pending.clear();
    };
    for (char32_t c : text) {
        if (c == U'\t') {
            flush();
            xml.writeEmptyElement("w:tab");
        } else if (c != U'\r') {
            pending.push_back(c);
        }
    }
    flush();
}

// One line of a run: no line feed in text.
void write_run(QXmlStreamWriter& xml, const RunStyle& style, const std::u32string& text)
{
    xml.writeStartElement("w:r");
    xml.writeStartElement("w:rPr");
    xml.writeEmptyElement("w:rFonts");
    // Word takes complex-script text such as Gurmukhi from w:cs and w:szCs.
    for (const char* attribute : {"w:ascii", "w:hAnsi", "w:eastAsia", "w:cs"})
        xml.writeAttribute(attribute, style.face);
    const QString size = QString::number(style.half_points);
    xml.writeEmptyElement("w:sz");
    xml.writeAttribute("w:val", size);
    xml.writeEmptyElement("w:szCs");
    xml.writeAttribute("w:val", size);
    if (style.right_to_left)
        xml.writeEmptyElement("w:rtl");
    xml.writeEndElement(); // w:rPr
    write_run_text(xml, text);
    xml.writeEndElement(); // w:r
}

void start_paragraph(QXmlStreamWriter& xml, bool right_to_left)
{
    xml.writeStartElement("w:p");
    if (!right_to_left)
        return;
    xml.writeStartElement("w:pPr");
    xml.writeEmptyElement("w:bidi");
    xml.writeEndElement(); // w:pPr
}

// The runs' lines, each line feed ending a paragraph, so that every line of the text is a
// paragraph of the document and a blank line an empty one.
void write_paragraphs(QXmlStreamWriter& xml, const QList<DocxRun>& runs)
{
    const bool right_to_left = std::any_of(
        runs.begin(), runs.end(), [](const DocxRun& run) { return run.style.right_to_left; });
    start_paragraph(xml, right_to_left);
    for (const DocxRun& run : runs) {
        const std::u32string text = xml_characters(run.text);
        for (std::size_t begin = 0;;) {
            const std::size_t end = std::min(text.find(U'\n', begin), text.size());
            if (end > begin)
                write_run(xml, run.style, text.substr(begin, end - begin));
            if (end == text.size())
                break;
            xml.writeEndElement(); // w:p
            start_paragraph(xml, right_to_left);
            begin = end + 1;
        }
    }
    xml.writeEndElement(); // w:p
}

QByteArray document_part(const QList<DocxRun>& runs)
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument("1.0", true);
    xml.writeNamespace(kWordNamespace, "w");
    xml.writeStartElement(kWordNamespace, "document");
    xml.writeStartElement("w:body");
    write_paragraphs(xml, runs);
    xml.writeStartElement("w:sectPr");
    xml.writeEmptyElement("w:pgSz");
    xml.writeAttribute("w:w", "11906");
    xml.writeAttribute("w:h", "16838");
    xml.writeEmptyElement("w:pgMar");
    for (const char* side : {"w:top", "w:right", "w:bottom", "w:left"})
        xml.writeAttribute(side, "1440");
    xml.writeEndElement(); // w:sectPr
    xml.writeEndElement(); // w:body
    xml.writeEndElement(); // w:document
    xml.writeEndDocument();
    return bytes;
}

QByteArray core_properties_part()
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.writeStartDocument("1.0", true);
    xml.writeNamespace(
        "http://schemas.openxmlformats.org/package/2006/metadata/core-properties", "cp");
    xml.writeNamespace("http://purl.org/dc/elements/1.1/", "dc");
    xml.writeNamespace("http://purl.org/dc/terms/", "dcterms");
    xml.writeNamespace("http://www.w3.org/2001/XMLSchema-instance", "xsi");
    xml.writeStartElement("cp:coreProperties");
    xml.writeTextElement("dc:creator", "Tolmerin");
    xml.writeStartElement("dcterms:created");
    xml.writeAttribute("xsi:type", "dcterms:W3CDTF");
    xml.writeCharacters(QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

} // namespace

QList<Part> package_parts(const QList<DocxRun>& runs)
{
    return {
        {"[Content_Types].xml", kContentTypes},
        {"_rels/.rels", kPackageRelationships},
        {"word/document.xml", document_part(runs)},
        {"word/styles.xml", kStyles},
        {"word/_rels/document.xml.rels", kDocumentRelationships},
        {"docProps/core.xml", core_properties_part()},
        {"docProps/app.xml", kAppProperties},
    };
}

} // namespace tolmerin::docx

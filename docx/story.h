// One story of a Word document (the body, a header, a footer, the notes or the comments) read
// into its paragraphs and runs, with where each run stands in the part's text, so that a run can
// be rewritten and everything around it kept as it was. Throws DocxError for XML that does not
// parse.
#pragma once

#include "run_properties.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace tolmerin {

// A stretch of the part's text, in UTF-16 units.
struct Slice
{
    int begin = 0;
    int end = 0;
};

// What a run holds after its properties: text (w:t, w:delText) or anything else, kept as it is.
struct RunItem
{
    QString text; // for text
    Slice raw; // for anything else
    QString raw_name; // the local name of the element; empty for text
    bool is_text() const { return raw_name.isEmpty(); }
};

struct StoryRun
{
    Slice whole;
    Slice start_tag;
    Slice properties; // the w:rPr element; empty when there is none
    QList<QPair<QString, Slice>> property_elements; // w:rPr's children by local name
    RunProperties direct;
    QList<RunItem> items;
    QString prefix; // of the WordprocessingML elements, "w" as a rule
    bool deleted = false; // its text is w:delText
    bool opaque = false; // holds paragraphs of its own (a text box): never rewritten
};

struct StoryParagraph
{
    QString style; // w:pStyle; empty: the default
    QList<int> runs; // indices into Story::runs, in order
};

struct Story
{
    QString xml;
    QList<StoryRun> runs;
    QList<StoryParagraph> paragraphs; // a paragraph inside another (a text box) ends first

    QString text_of(const Slice& slice) const
    {
        return xml.mid(slice.begin, slice.end - slice.begin);
    }
};

Story read_story(const QByteArray& xml, const QString& part_name);

} // namespace tolmerin

#include "story.h"

#include "docx_error.h"
#include "word_xml.h"

#include <QXmlStreamReader>

namespace tolmerin {

namespace {

// The state of the run being read: the element depth it opened at, and the child being kept raw.
struct OpenRun
{
    int index;
    int depth;
    int raw_depth = 0; // depth of the raw child being read; 0: none
    int properties_depth = 0; // depth of w:rPr while inside it
    int property_begin = 0;
};

class StoryReader
{
public:
    StoryReader(const QByteArray& xml, const QString& part_name)
        : part_name_(part_name)
    {
        story_.xml = QString::fromUtf8(xml);
    }

    Story read()
    {
        QXmlStreamReader reader(story_.xml);
        while (!reader.atEnd()) {
            const int token_begin = offset_;
            reader.readNext();
            offset_ = int(reader.characterOffset());
            if (reader.isStartElement()) {
                ++depth_;
                start_element(reader, token_begin);
            } else if (reader.isEndElement()) {
                end_element(reader);
                --depth_;
            }
        }
        if (reader.hasError())
            throw DocxError(QStringLiteral("cannot parse %1: %2 (line %3)")
                                .arg(part_name_, reader.errorString())
                                .arg(reader.lineNumber()));
        return std::move(story_);
    }

private:
    StoryRun& run() { return story_.runs[runs_.last().index]; }

    void start_element(QXmlStreamReader& reader, int token_begin)
    {
        if (!runs_.isEmpty() && in_run_child(reader, token_begin))
            return;
        if (is_word_element(reader, "p")) {
            if (!runs_.isEmpty())
                run().opaque = true;
            open_paragraphs_.append(StoryParagraph {});
        } else if (is_word_element(reader, "pStyle") && !open_paragraphs_.isEmpty()) {
            open_paragraphs_.last().style = word_attribute(reader, "val");
        } else if (is_word_element(reader, "r") && !open_paragraphs_.isEmpty()) {
            StoryRun opened;
            opened.whole.begin = token_begin;
            opened.start_tag = {token_begin, offset_};
            opened.prefix = reader.prefix().toString();
            open_paragraphs_.last().runs.append(story_.runs.size());
            runs_.append(OpenRun {int(story_.runs.size()), depth_});
            story_.runs.append(opened);
        }
    }

    // Reads a start element inside the innermost open run; false when it is none of the run's.
    bool in_run_child(QXmlStreamReader& reader, int token_begin)
    {
        OpenRun& open = runs_.last();
        if (open.properties_depth != 0) {
            if (depth_ == open.properties_depth + 1) {
                read_run_property(run().direct, reader);
                open.property_begin = token_begin;
            }
            return true;
        }
        if (open.raw_depth != 0 || depth_ != open.depth + 1)
            return false; // deeper inside a raw child: a text box's paragraphs may follow
        if (is_word_element(reader, "rPr")) {
            open.properties_depth = depth_;
            run().properties.begin = token_begin;
        } else if (is_word_element(reader, "t") || is_word_element(reader, "delText")) {
            run().deleted = is_word_element(reader, "delText");
            RunItem item;
            item.text = reader.readElementText();
            offset_ = int(reader.characterOffset());
            --depth_;
            run().items.append(item);
        } else {
            RunItem item;
            item.raw = {token_begin, 0};
            item.raw_name = reader.name().toString();
            run().items.append(item);
            open.raw_depth = depth_;
        }
        return true;
    }

    void end_element(const QXmlStreamReader& reader)
    {
        if (!runs_.isEmpty()) {
            OpenRun& open = runs_.last();
            if (open.properties_depth != 0) {
                if (depth_ == open.properties_depth + 1)
                    run().property_elements.append(
                        {reader.name().toString(), Slice {open.property_begin, offset_}});
                if (depth_ == open.properties_depth) {
                    run().properties.end = offset_;
                    open.properties_depth = 0;
                }
                return;
            }
            if (open.raw_depth == depth_) {
                run().items.last().raw.end = offset_;
                open.raw_depth = 0;
                return;
            }
            if (depth_ == open.depth) {
                run().whole.end = offset_;
                runs_.removeLast();
                return;
            }
        }
        if (is_word_element(reader, "p") && !open_paragraphs_.isEmpty())
            story_.paragraphs.append(open_paragraphs_.takeLast());
    }

    const QString part_name_;
    Story story_;
    QList<StoryParagraph> open_paragraphs_;
    QList<OpenRun> runs_; // innermost last: a text box's runs lie inside another run
    int depth_ = 0;
    int offset_ = 0;
};

} // namespace

Story read_story(const QByteArray& xml, const QString& part_name)
{
    return StoryReader(xml, part_name).read();
}

} // namespace tolmerin

// What becomes of the text of one paragraph when its runs are converted by their fonts: the
// paragraph as a sequence of pieces (characters and the runs' other children), each given back to
// a run. Consecutive characters of one source encoding convert together, across runs, so that a
// word split over runs of different formatting converts as the one word it is; the result is
// given back to the runs in order, a moved sign going to the run of the cluster it lands in.
#pragma once

#include "story.h"
#include "style_sheet.h"

#include <QHash>
#include <QMap>
#include <QSet>
#include <font_encodings.h>
#include <punjabi_font_converter.h>
#include <string_view>
#include <vector>

namespace tolmerin {

struct PlannedPiece
{
    int run; // in the paragraph's runs
    int raw_item = -1; // a run child that is no text; -1: the character c
    char32_t c = 0;
    bool converted = false;
};

// The pieces in the order of their runs, each run's in one stretch, and which runs must be
// written anew: those whose text took part in a conversion. Such a run may have no piece left,
// its text all moved to a neighbour (a sign typed before its consonant in a run of its own).
struct ParagraphPlan
{
    std::vector<PlannedPiece> pieces;
    std::vector<bool> rewritten; // by run
};

// What a conversion did, for its report.
struct ConversionCounts
{
    QMap<QString, int> converted_runs; // source family -> runs converted from it
    QSet<QString> fonts_without_encoding;
    int runs_left_alone = 0;

    void add(const ConversionCounts& other);
};

class ParagraphPlanner
{
public:
    // target: the registered encoding the text goes into. Into Unicode, runs whose fonts name a
    // legacy encoding convert from it; into a legacy encoding, runs in another legacy encoding
    // convert from theirs, and the Gurmukhi stretches of other runs that hold Gurmukhi convert
    // from Unicode, their English staying as it is.
    ParagraphPlanner(const StyleSheet& styles, const FontEncodings& fonts, std::string_view target);

    ParagraphPlan plan(const StoryParagraph& paragraph, ConversionCounts& counts);

private:
    struct StreamElement
    {
        int run;
        int raw_item;
        char32_t c;
        std::string_view source; // empty: stays as it is
        QString family;
    };
    std::vector<StreamElement> stream_of(const StoryParagraph& paragraph, ConversionCounts& counts);
    std::string_view legacy_encoding(const QString& family);
    void convert_group(const std::vector<StreamElement>& stream, std::size_t begin, std::size_t end,
        ParagraphPlan& plan) const;

    const StyleSheet& styles_;
    const FontEncodings& fonts_;
    const std::string_view target_;
    const bool into_unicode_;
    const PunjabiFontConverter converter_ {};
    QHash<QString, std::string_view> encodings_; // family -> legacy encoding, as looked up
};

} // namespace tolmerin

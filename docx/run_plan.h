// What becomes of the text of one paragraph of any document format when its runs are converted
// by their fonts: the paragraph as a sequence of pieces (characters and the runs' other
// children), each given back to a run. Consecutive characters of one source encoding convert
// together, across runs, so that a word split over runs of different formatting converts as the
// one word it is; the result is given back to the runs in order, a moved sign going to the run of
// the cluster it lands in.
#pragma once

#include <QHash>
#include <QMap>
#include <QSet>
#include <QString>
#include <font_encodings.h>
#include <punjabi_font_converter.h>
#include <string_view>
#include <vector>

namespace tolmerin {

// One character of a run, or one of its other children, with the encoding it converts from.
struct PlanElement
{
    int run; // in the paragraph's runs
    int raw_item = -1; // a run child that is no text; -1: the character c
    char32_t c = 0;
    std::string_view source; // empty: stays as it is
    QString family; // the font it is set in, for the report
    bool deleted = false; // tracked deleted text, which converts apart from the text around it
};

struct PlannedPiece
{
    int run;
    int raw_item = -1;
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

// Whether text holds a Gurmukhi letter, sign or danda.
bool holds_gurmukhi(QStringView text);

class RunPlanner
{
public:
    // target: the registered encoding the text goes into.
    RunPlanner(const FontEncodings& fonts, std::string_view target);

    // The encoding text set in family converts from, noting in counts a family that names none.
    // Into Unicode, text in a font that names a legacy encoding converts from it; into a legacy
    // encoding, text in another legacy encoding converts from its own, and the Gurmukhi
    // stretches of other runs that hold Gurmukhi (run_holds_gurmukhi) from Unicode, their
    // English staying as it is. Empty: the text stays as it is.
    std::string_view source_for(
        const QString& family, bool run_holds_gurmukhi, ConversionCounts& counts);

    // The plan of a paragraph of runs whose elements are given in order.
    ParagraphPlan plan(
        const std::vector<PlanElement>& elements, int runs, ConversionCounts& counts) const;

private:
    void convert_group(const std::vector<PlanElement>& elements, std::size_t begin, std::size_t end,
        ParagraphPlan& plan) const;

    const FontEncodings& fonts_;
    const std::string_view target_;
    const bool into_unicode_;
    const PunjabiFontConverter converter_ {};
    QHash<QString, std::string_view> encodings_; // family -> legacy encoding, as looked up
};

} // namespace tolmerin

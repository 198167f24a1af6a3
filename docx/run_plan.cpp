#include "run_plan.h"

#include <algorithm>
#include <gurmukhi_block.h>
#include <mixed_text.h>
#include <registry.h>
#include <unicode_encodings.h>

namespace tolmerin {

namespace {

bool is_gurmukhi(char32_t c)
{
    return in_gurmukhi_block(c) || c == 0x0964 || c == 0x0965;
}

} // namespace

void ConversionCounts::add(const ConversionCounts& other)
{
    for (auto it = other.converted_runs.cbegin(); it != other.converted_runs.cend(); ++it)
        converted_runs[it.key()] += it.value();
    fonts_without_encoding.unite(other.fonts_without_encoding);
    runs_left_alone += other.runs_left_alone;
}

bool holds_gurmukhi(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return is_gurmukhi(c.unicode()); });
}

RunPlanner::RunPlanner(const FontEncodings& fonts, std::string_view target)
    : fonts_(fonts)
    , target_(target)
    , into_unicode_(is_unicode(target))
{ }

std::string_view RunPlanner::source_for(
    const QString& family, bool run_holds_gurmukhi, ConversionCounts& counts)
{
    auto found = encodings_.constFind(family);
    if (found == encodings_.constEnd())
        found = encodings_.insert(family, fonts_.legacy_encoding(family));
    const std::string_view legacy = found.value();
    if (legacy.empty() && !family.isEmpty())
        counts.fonts_without_encoding.insert(family);
    if (into_unicode_ || !legacy.empty())
        return legacy == target_ ? std::string_view() : legacy;
    return run_holds_gurmukhi ? kUnicodeEncoding : std::string_view();
}

void RunPlanner::convert_group(const std::vector<PlanElement>& stream, std::size_t begin,
    std::size_t end, ParagraphPlan& plan) const
{
    std::vector<PlannedPiece>& pieces = plan.pieces;
    std::u32string text;
    for (std::size_t i = begin; i < end; ++i)
        text.push_back(stream[i].c);
    const std::string_view source = stream[begin].source;
    const std::size_t first = pieces.size();
    std::vector<std::size_t> origins;
    const auto convert = [&](std::size_t from, std::size_t to) {
        const std::u32string output
            = converter_.convert_font(text.substr(from, to - from), source, target_, origins);
        for (std::size_t i = from; i < to; ++i)
            plan.rewritten[std::size_t(stream[begin + i].run)] = true;
        for (std::size_t i = 0; i < output.size(); ++i)
            pieces.push_back({stream[begin + from + origins[i]].run, -1, output[i], true});
    };
    if (source == kUnicodeEncoding) {
        for (const TextStretch& stretch : gurmukhi_stretches(text, target_)) {
            if (stretch.gurmukhi) {
                convert(stretch.begin, stretch.end);
                continue;
            }
            for (std::size_t i = stretch.begin; i < stretch.end; ++i)
                pieces.push_back({stream[begin + i].run, -1, text[i], false});
        }
    } else {
        convert(0, text.size());
    }
    // A sign the conversion moved across a run boundary goes to the run it now stands in: the
    // run of what follows it, so that every run's text stays in one piece and in order.
    for (std::size_t i = pieces.size(); i-- > first + 1;)
        pieces[i - 1].run = std::min(pieces[i - 1].run, pieces[i].run);
}

ParagraphPlan RunPlanner::plan(
    const std::vector<PlanElement>& stream, int runs, ConversionCounts& counts) const
{
    ParagraphPlan plan;
    plan.rewritten.assign(std::size_t(runs), false);
    plan.pieces.reserve(stream.size() + stream.size() / 4);
    for (std::size_t i = 0; i < stream.size();) {
        const PlanElement& element = stream[i];
        if (element.raw_item >= 0 || element.source.empty()) {
            plan.pieces.push_back({element.run, element.raw_item, element.c, false});
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < stream.size() && stream[end].raw_item < 0
            && stream[end].source == element.source && stream[end].deleted == element.deleted)
            ++end;
        convert_group(stream, i, end, plan);
        i = end;
    }

    // Count each run once: converted from the family of its first converted character.
    QSet<int> counted;
    for (const PlanElement& element : stream) {
        if (!plan.rewritten[std::size_t(element.run)] || counted.contains(element.run)
            || element.source.empty())
            continue;
        counted.insert(element.run);
        const QString source_font
            = !element.family.isEmpty() ? element.family : QStringLiteral("(no font named)");
        ++counts.converted_runs[source_font];
    }
    counts.runs_left_alone += runs - counted.size();
    return plan;
}

} // namespace tolmerin

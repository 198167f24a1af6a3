#include "paragraph_plan.h"

#include <algorithm>
#include <array>
#include <gurmukhi_block.h>
#include <mixed_text.h>
#include <registry.h>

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

ParagraphPlanner::ParagraphPlanner(
    const StyleSheet& styles, const FontEncodings& fonts, std::string_view target)
    : styles_(styles)
    , fonts_(fonts)
    , target_(target)
    , into_unicode_(find_font_config(target) != nullptr
          && !find_font_config(target)->moveRightCharacters.empty())
{ }

std::string_view ParagraphPlanner::legacy_encoding(const QString& family)
{
    auto found = encodings_.constFind(family);
    if (found == encodings_.constEnd())
        found = encodings_.insert(family, fonts_.legacy_encoding(family));
    return found.value();
}

std::vector<ParagraphPlanner::StreamElement> ParagraphPlanner::stream_of(
    const StoryParagraph& paragraph, ConversionCounts& counts)
{
    std::vector<StreamElement> stream;
    for (int run_index = 0; run_index < paragraph.runs.size(); ++run_index) {
        const StoryRun& run = paragraph.runs[run_index];
        const RunProperties resolved
            = styles_.effective(paragraph.style, paragraph.cell, run.direct);
        const bool complex = resolved.complex.value_or(false);
        const bool east_asia_hint = resolved.east_asia_hint.value_or(false);
        std::array<QString, kFontSlots> families;
        std::array<std::string_view, kFontSlots> legacy;
        for (std::size_t slot = 0; slot < kFontSlots; ++slot) {
            families[slot] = styles_.family(resolved, FontSlot(slot));
            legacy[slot] = legacy_encoding(families[slot]);
        }
        const bool holds_gurmukhi
            = std::any_of(run.items.begin(), run.items.end(), [](const RunItem& item) {
                  return std::any_of(item.text.begin(), item.text.end(),
                      [](QChar c) { return is_gurmukhi(c.unicode()); });
              });
        std::array<bool, kFontSlots> used {};
        for (int item_index = 0; item_index < run.items.size(); ++item_index) {
            const RunItem& item = run.items[item_index];
            if (!item.is_text()) {
                stream.push_back({run_index, item_index, 0, {}, {}});
                continue;
            }
            for (const char32_t c : item.text.toStdU32String()) {
                const auto slot
                    = static_cast<std::size_t>(font_slot_for(c, complex, east_asia_hint));
                used[slot] = true;
                std::string_view source;
                if (run.opaque)
                    source = {};
                else if (into_unicode_ || !legacy[slot].empty())
                    source = legacy[slot] == target_ ? std::string_view() : legacy[slot];
                else if (holds_gurmukhi)
                    source = kUnicodeEncoding;
                stream.push_back({run_index, -1, c, source, families[slot]});
            }
        }
        for (std::size_t slot = 0; slot < kFontSlots; ++slot) {
            if (used[slot] && legacy[slot].empty() && !families[slot].isEmpty())
                counts.fonts_without_encoding.insert(families[slot]);
        }
    }
    return stream;
}

void ParagraphPlanner::convert_group(const std::vector<StreamElement>& stream, std::size_t begin,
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

ParagraphPlan ParagraphPlanner::plan(const StoryParagraph& paragraph, ConversionCounts& counts)
{
    const std::vector<StreamElement> stream = stream_of(paragraph, counts);
    ParagraphPlan plan;
    plan.rewritten.assign(std::size_t(paragraph.runs.size()), false);
    plan.pieces.reserve(stream.size() + stream.size() / 4);
    for (std::size_t i = 0; i < stream.size();) {
        const StreamElement& element = stream[i];
        if (element.raw_item >= 0 || element.source.empty()) {
            plan.pieces.push_back({element.run, element.raw_item, element.c, false});
            ++i;
            continue;
        }
        const bool deleted = paragraph.runs[element.run].deleted;
        std::size_t end = i + 1;
        while (end < stream.size() && stream[end].raw_item < 0
            && stream[end].source == element.source
            && paragraph.runs[stream[end].run].deleted == deleted)
            ++end;
        convert_group(stream, i, end, plan);
        i = end;
    }

    // Count each run once: converted from the family of its first converted character.
    QSet<int> counted;
    for (const StreamElement& element : stream) {
        if (!plan.rewritten[std::size_t(element.run)] || counted.contains(element.run)
            || element.source.empty())
            continue;
        counted.insert(element.run);
        const QString source_font
            = !element.family.isEmpty() ? element.family : QStringLiteral("(no font named)");
        ++counts.converted_runs[source_font];
    }
    counts.runs_left_alone += paragraph.runs.size() - counted.size();
    return plan;
}

} // namespace tolmerin

#include "run_plan.h"

#include <QChar>
#include <algorithm>
#include <gurmukhi_block.h>
#include <iterator>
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

bool holds_gurmukhi(QStringView text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return is_gurmukhi(c.unicode()); });
}

void PlanInput::add_character(
    int run, char32_t c, std::string_view source, const QString& family, bool deleted)
{
    if (!source.empty()) {
        if (families_.size() <= std::size_t(run))
            families_.resize(std::size_t(run) + 1);
        if (!families_[std::size_t(run)])
            families_[std::size_t(run)] = family;
    }
    if (!stretches_.empty()) {
        Stretch& last = stretches_.back();
        if (last.raw_item < 0 && last.run == run && last.source == source
            && last.deleted == deleted) {
            text_.push_back(c);
            ++last.end;
            return;
        }
    }
    stretches_.push_back({run, -1, text_.size(), text_.size() + 1, source, deleted});
    text_.push_back(c);
}

void PlanInput::add_raw(int run, int raw_item, bool deleted)
{
    stretches_.push_back({run, raw_item, text_.size(), text_.size(), {}, deleted});
}

RunPlanner::RunPlanner(const FontEncodings& fonts, std::string_view target, std::size_t chunk)
    : fonts_(fonts)
    , target_(target)
    , into_unicode_(find_font_config(target) != nullptr
          && !find_font_config(target)->moveRightCharacters.empty())
    , mixed_(target)
    , chunk_(std::max<std::size_t>(chunk, 1))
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
    std::string_view source;
    if (into_unicode_ || !legacy.empty())
        source = legacy == target_ ? std::string_view() : legacy;
    else
        source = run_holds_gurmukhi ? kUnicodeEncoding : std::string_view();
    if (!source.empty())
        cuts_.try_emplace(source, source, target_);
    return source;
}

bool RunPlanner::may_cut(std::string_view source, std::u32string_view text, std::size_t p) const
{
    if (!cuts_.at(source).is_cut(text, p))
        return false;
    if (source != kUnicodeEncoding)
        return true;
    // Text out of Unicode splits into stretches, a neutral character going with its neighbours:
    // a piece cut right after a character of a kind of its own gets the stretches the whole would
    // give it. A combining mark takes the kind of the letter before it, so it does not do.
    const CharacterKind kind = mixed_.kind_of(text[p - 1]);
    return kind == CharacterKind::Gurmukhi
        || (kind == CharacterKind::Kept && !QChar::isMark(uint(text[p - 1])));
}

void RunPlanner::convert_group(const PlanInput& input, Stretches first, Stretches last,
    std::vector<RunFate>& fates, std::vector<PlannedPiece>& pieces, const PieceSink& sink) const
{
    const std::size_t begin = first->begin;
    const std::u32string_view text
        = std::u32string_view(input.text_).substr(begin, std::prev(last)->end - begin);
    const std::string_view source = first->source;
    const auto stretch_at = [&](std::size_t i) {
        return std::upper_bound(first, last, begin + i,
            [](std::size_t at, const PlanInput::Stretch& stretch) { return at < stretch.end; });
    };
    std::vector<std::size_t> origins;
    const auto convert = [&](std::size_t from, std::size_t to) {
        const std::u32string output
            = converter_.convert_font(text.substr(from, to - from), source, target_, origins);
        for (auto stretch = stretch_at(from); stretch != last && stretch->begin < begin + to;
             ++stretch)
            fates[std::size_t(stretch->run)] = RunFate::Rewritten;
        for (std::size_t i = 0; i < output.size(); ++i)
            pieces.push_back(
                PlannedPiece::character(stretch_at(from + origins[i])->run, output[i], true));
    };
    const auto keep = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            pieces.push_back(PlannedPiece::character(stretch_at(i)->run, text[i], false));
    };
    // In chunks cut where converting the pieces apart gives the same as the whole, so that no
    // more than a chunk is held as pieces and positions of origin.
    CharacterKind before = CharacterKind::Neutral;
    for (std::size_t from = 0; from < text.size();) {
        std::size_t to = from + chunk_;
        while (to < text.size() && !may_cut(source, text, to))
            ++to;
        to = std::min(to, text.size());
        if (source != kUnicodeEncoding) {
            convert(from, to);
        } else {
            for (const TextStretch& stretch :
                mixed_.stretches(text.substr(from, to - from), before)) {
                if (stretch.gurmukhi)
                    convert(from + stretch.begin, from + stretch.end);
                else
                    keep(from + stretch.begin, from + stretch.end);
                before = stretch.gurmukhi ? CharacterKind::Gurmukhi : CharacterKind::Kept;
            }
        }
        // A sign the conversion moved across a run boundary goes to the run it now stands in:
        // the run of what follows it, so that every run's text stays in one piece and in order.
        // Nothing moves across a cut, so the chunk's pieces are all there is to look at.
        for (std::size_t i = pieces.size(); i-- > 1;)
            pieces[i - 1].run = std::min(pieces[i - 1].run, pieces[i].run);
        sink(pieces.data(), pieces.data() + pieces.size(), fates);
        pieces.clear();
        from = to;
    }
}

std::vector<RunFate> RunPlanner::plan(
    const PlanInput& input, int runs, ConversionCounts& counts, const PieceSink& sink) const
{
    std::vector<RunFate> fates(std::size_t(runs), RunFate::Kept);
    const auto& stretches = input.stretches_;
    for (const PlanInput::Stretch& stretch : stretches) {
        if (!stretch.source.empty())
            fates[std::size_t(stretch.run)] = RunFate::Undecided;
    }
    std::vector<PlannedPiece> pieces; // not yet given to sink
    const auto hand_over = [&] {
        if (!pieces.empty())
            sink(pieces.data(), pieces.data() + pieces.size(), fates);
        pieces.clear();
    };
    for (auto stretch = stretches.begin(); stretch != stretches.end();) {
        if (stretch->raw_item >= 0) {
            pieces.push_back(PlannedPiece::raw(stretch->run, stretch->raw_item));
            ++stretch;
            continue;
        }
        if (stretch->source.empty()) {
            for (std::size_t i = stretch->begin; i < stretch->end; ++i) {
                pieces.push_back(PlannedPiece::character(stretch->run, input.text_[i], false));
                if (pieces.size() >= chunk_)
                    hand_over();
            }
            ++stretch;
            continue;
        }
        auto end = std::next(stretch);
        while (end != stretches.end() && end->raw_item < 0 && end->source == stretch->source
            && end->deleted == stretch->deleted)
            ++end;
        hand_over();
        convert_group(input, stretch, end, fates, pieces, sink);
        stretch = end;
    }
    for (RunFate& fate : fates) {
        if (fate == RunFate::Undecided)
            fate = RunFate::Kept;
    }
    hand_over();

    // Count each run once: converted from the family of its first character that converts.
    int counted = 0;
    for (std::size_t run = 0; run < input.families_.size(); ++run) {
        if (fates[run] != RunFate::Rewritten || !input.families_[run])
            continue;
        ++counted;
        const QString& family = *input.families_[run];
        ++counts.converted_runs[!family.isEmpty() ? family : QStringLiteral("(no font named)")];
    }
    counts.runs_left_alone += runs - counted;
    return fates;
}

ParagraphPlan RunPlanner::plan(const PlanInput& input, int runs, ConversionCounts& counts) const
{
    ParagraphPlan result;
    const std::size_t characters = input.text_.size();
    result.pieces.reserve(characters + characters / 4 + input.stretches_.size());
    const std::vector<RunFate> fates = plan(input, runs, counts,
        [&](const PlannedPiece* begin, const PlannedPiece* end, const std::vector<RunFate>&) {
            result.pieces.insert(result.pieces.end(), begin, end);
        });
    for (const RunFate fate : fates)
        result.rewritten.push_back(fate == RunFate::Rewritten);
    return result;
}

} // namespace tolmerin

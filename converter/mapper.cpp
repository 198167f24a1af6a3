// SPDX-License-Identifier: GPL-3.0-or-later
#include "mapper.h"

#include <algorithm>

namespace tolmerin {

CompositionStrings get_composition_characters(
    const CompositionGroup& composition_char_arrays, const CodeArray& codes)
{
    CompositionStrings strings;
    for (const Alternative& alternative : composition_char_arrays) {
        const bool valid = std::all_of(alternative.begin(), alternative.end(),
            [&codes](Slot slot) { return codes.has_code(slot); });
        if (!valid)
            continue;
        Piece text;
        for (Slot slot : alternative)
            text.push_back(codes.code(slot));
        strings.push_back(text);
    }
    return strings;
}

Piece get_char_from_unicode(std::initializer_list<char32_t> code_points)
{
    Piece text;
    for (char32_t c : code_points)
        text.push_back(c);
    return text;
}

namespace {

// The characters of `to` at the slots of `slots` that `others` does not list, skipping slots
// without a code in `to`.
std::vector<Piece> characters_of_unshared_slots(
    const FixedList<Slot, 1>& slots, const FixedList<Slot, 1>& others, const CodeArray& to)
{
    std::vector<Piece> characters;
    for (Slot slot : slots) {
        const bool shared = std::find(others.begin(), others.end(), slot) != others.end();
        if (!shared && to.has_code(slot))
            characters.push_back(get_char_from_unicode({to.code(slot)}));
    }
    return characters;
}

} // namespace

MapperConfig get_mapper(const FontConfig& to_cfg, const FontConfig& from_cfg,
    Span<CompositionGroup> compositions_list, Span<CompositionGroup> moveAcrossCharSet)
{
    const CodeArray& target = to_cfg.characterCodes;
    const CodeArray& source = from_cfg.characterCodes;
    MapperConfig config;

    // Of several slots with equal source codes, the highest one with a target code wins.
    const std::size_t slots = std::max(target.length, source.length);
    for (std::size_t slot = 0; slot < slots; ++slot) {
        if (source.has_code(slot) && target.has_code(slot)) {
            config.mapper.insert_or_assign(get_char_from_unicode({source.code(slot)}).packed(),
                get_char_from_unicode({target.code(slot)}));
        }
    }

    for (const CompositionGroup& group : compositions_list) {
        const CompositionStrings target_forms = get_composition_characters(group, target);
        if (target_forms.empty())
            continue;
        for (const Piece& source_form : get_composition_characters(group, source)) {
            // Every source form widens the matcher, even one that an earlier key shadows.
            config.maxWidth = std::max(config.maxWidth, source_form.size());
            config.mapper.try_insert(source_form.packed(), target_forms[0]);
        }
    }

    config.moveLeftChars = characters_of_unshared_slots(
        from_cfg.moveRightCharacters, to_cfg.moveRightCharacters, target);
    config.moveRightChars = characters_of_unshared_slots(
        to_cfg.moveRightCharacters, from_cfg.moveRightCharacters, target);

    for (const CompositionGroup& group : moveAcrossCharSet) {
        for (const Piece& text : get_composition_characters(group, target))
            config.moveAcrossCharacters.push_back(text);
    }
    return config;
}

} // namespace tolmerin

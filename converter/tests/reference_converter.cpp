// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference_converter.h"

#include "compositions.h"
#include "registry.h"

#include <algorithm>

namespace tolmerin::reference {

namespace {

bool has_code(const CodeArray& codes, std::size_t slot)
{
    return slot < codes.length && codes.element[slot] != nil && codes.element[slot] != 0;
}

std::vector<std::u32string> get_composition_characters(
    const CompositionGroup& composition_char_arrays, const CodeArray& codes)
{
    std::vector<std::u32string> strings;
    for (const Alternative& alternative : composition_char_arrays) {
        std::u32string text;
        bool valid = true;
        for (Slot slot : alternative) {
            if (!has_code(codes, slot)) {
                valid = false;
                break;
            }
            text += static_cast<char32_t>(codes.element[slot]);
        }
        if (valid)
            strings.push_back(text);
    }
    return strings;
}

bool holds(const std::vector<std::u32string>& sequence, const std::u32string& piece)
{
    return std::find(sequence.begin(), sequence.end(), piece) != sequence.end();
}

std::vector<std::u32string> characters_of(
    const FixedList<Slot, 1>& slots, const FixedList<Slot, 1>& others, const CodeArray& codes)
{
    std::vector<std::u32string> characters;
    for (Slot slot : slots) {
        if (std::find(others.begin(), others.end(), slot) == others.end() && has_code(codes, slot))
            characters.push_back(std::u32string(1, static_cast<char32_t>(codes.element[slot])));
    }
    return characters;
}

struct OutputPiece
{
    std::u32string text;
    std::size_t origin;
};

void insert_char_on_left(std::vector<OutputPiece>& chars,
    const std::vector<std::u32string>& move_left_across_chars, const OutputPiece& character_to_add,
    std::vector<OutputPiece> on_right_chars)
{
    if (chars.empty()) {
        chars.push_back(character_to_add);
        chars.insert(chars.end(), on_right_chars.begin(), on_right_chars.end());
        return;
    }
    const OutputPiece last = chars.back();
    chars.pop_back();
    if (holds(move_left_across_chars, last.text)) {
        on_right_chars.insert(on_right_chars.begin(), last);
        insert_char_on_left(chars, move_left_across_chars, character_to_add, on_right_chars);
        return;
    }
    chars.push_back(character_to_add);
    chars.push_back(last);
    chars.insert(chars.end(), on_right_chars.begin(), on_right_chars.end());
}

} // namespace

MapperConfig get_mapper(std::string_view to_font, std::string_view from_font)
{
    const FontConfig& to_cfg = *find_font_config(to_font);
    const FontConfig& from_cfg = *find_font_config(from_font);
    const CodeArray& target = to_cfg.characterCodes;
    const CodeArray& source = from_cfg.characterCodes;
    MapperConfig config;

    for (std::size_t k = 0; k < std::max(target.length, source.length); ++k) {
        if (has_code(source, k) && has_code(target, k))
            config.mapper[std::u32string(1, static_cast<char32_t>(source.element[k]))]
                = std::u32string(1, static_cast<char32_t>(target.element[k]));
    }
    for (const CompositionGroup& group : compositions) {
        const std::vector<std::u32string> target_forms = get_composition_characters(group, target);
        if (target_forms.empty())
            continue;
        for (const std::u32string& source_form : get_composition_characters(group, source)) {
            config.maxWidth = std::max(config.maxWidth, source_form.size());
            config.mapper.emplace(source_form, target_forms.front());
        }
    }
    config.moveLeftChars
        = characters_of(from_cfg.moveRightCharacters, to_cfg.moveRightCharacters, target);
    config.moveRightChars
        = characters_of(to_cfg.moveRightCharacters, from_cfg.moveRightCharacters, target);
    for (const CompositionGroup& group : moveAcrossChaSet) {
        for (const std::u32string& text : get_composition_characters(group, target))
            config.moveAcrossCharacters.push_back(text);
    }
    return config;
}

Converted convert_string_using_mapper(
    const MapperConfig& mapper_config, std::u32string_view string_to_convert)
{
    const std::u32string input(string_to_convert);
    const std::size_t n = input.size();
    std::vector<OutputPiece> chars;
    bool holding = false;
    OutputPiece charToAddOnRight;
    int charToMoveRightIndex = 0;

    std::size_t position = 0;
    while (position < n) {
        OutputPiece piece {input.substr(position, 1), position};
        std::size_t advance = 1;
        for (std::size_t w = mapper_config.maxWidth; w >= 1; --w) {
            if (position + w > n)
                continue;
            const auto found = mapper_config.mapper.find(input.substr(position, w));
            if (found != mapper_config.mapper.end()) {
                piece.text = found->second;
                advance = w;
                break;
            }
        }
        position += advance;

        const bool move_across = holds(mapper_config.moveAcrossCharacters, piece.text);
        const bool move_right = holds(mapper_config.moveRightChars, piece.text);
        const bool move_left = holds(mapper_config.moveLeftChars, piece.text);
        if (holding) {
            if (charToMoveRightIndex == 0) {
                charToMoveRightIndex = 1;
                chars.push_back(piece);
            } else if (move_across) {
                chars.push_back(piece);
            } else {
                chars.push_back(charToAddOnRight);
                charToMoveRightIndex = 0;
                if (move_right) {
                    charToAddOnRight = piece;
                } else {
                    chars.push_back(piece);
                    holding = false;
                }
            }
        } else if (move_right) {
            holding = true;
            charToAddOnRight = piece;
        } else if (move_left && !chars.empty()) {
            insert_char_on_left(chars, mapper_config.moveAcrossCharacters, piece, {});
        } else {
            chars.push_back(piece);
        }
    }
    if (holding)
        chars.push_back(charToAddOnRight);

    Converted converted;
    for (const OutputPiece& piece : chars) {
        converted.text += piece.text;
        converted.origins.insert(converted.origins.end(), piece.text.size(), piece.origin);
    }
    return converted;
}

Converted convert_font(
    std::u32string_view text, std::string_view from_font, std::string_view to_font)
{
    if (find_font_config(to_font) == nullptr || find_font_config(from_font) == nullptr) {
        Converted unchanged {std::u32string(text), {}};
        for (std::size_t i = 0; i < text.size(); ++i)
            unchanged.origins.push_back(i);
        return unchanged;
    }
    return convert_string_using_mapper(get_mapper(to_font, from_font), text);
}

} // namespace tolmerin::reference

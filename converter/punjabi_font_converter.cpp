#include "punjabi_font_converter.h"

#include "compositions.h"
#include "mapper.h"
#include "registry.h"
#include "string_conversion.h"

namespace tolmerin {

std::u32string PunjabiFontConverter::convert_font(
    std::u32string_view text, std::string_view from_font, std::string_view to_font) const
{
    return convert(text, to_font, from_font);
}

std::u32string convert(
    std::u32string_view str_input, std::string_view to_font_name, std::string_view from_font_name)
{
    const FontConfig* target = find_font_config(to_font_name);
    const FontConfig* source = find_font_config(from_font_name);
    if (target == nullptr || source == nullptr)
        return std::u32string(str_input);
    const MapperConfig mapper = get_mapper(*target, *source, compositions, moveAcrossChaSet);
    return convert_string_using_mapper(mapper, str_input);
}

std::u32string PunjabiFontConverter::convert_font(std::u32string_view text,
    std::string_view from_font, std::string_view to_font, std::vector<std::size_t>& origins) const
{
    const FontConfig* target = find_font_config(to_font);
    const FontConfig* source = find_font_config(from_font);
    if (target == nullptr || source == nullptr) {
        origins.resize(text.size());
        for (std::size_t i = 0; i < origins.size(); ++i)
            origins[i] = i;
        return std::u32string(text);
    }
    const MapperConfig mapper = get_mapper(*target, *source, compositions, moveAcrossChaSet);
    return convert_string_using_mapper(mapper, text, origins);
}

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf_font_table.h"

#include "rtf_code_pages.h"

#include <algorithm>
#include <code_points.h>
#include <string>

namespace tolmerin {

void RtfFontTable::begin_entry(int number)
{
    end_entry();
    entry_ = number;
    fonts_[number] = RtfFont();
}

void RtfFontTable::set_charset(int charset)
{
    if (entry_ >= 0)
        fonts_[entry_].charset = charset;
}

void RtfFontTable::set_code_page(int code_page)
{
    if (entry_ >= 0)
        fonts_[entry_].code_page = code_page;
}

void RtfFontTable::add_name_bytes(const char* bytes, int size)
{
    if (entry_ < 0)
        return;
    const char* semicolon = std::find(bytes, bytes + size, ';');
    name_bytes_.append(bytes, int(semicolon - bytes));
    if (semicolon != bytes + size)
        end_entry();
}

void RtfFontTable::add_name_char(char32_t c)
{
    if (entry_ < 0)
        return;
    flush_name_bytes();
    append_code_point(fonts_[entry_].family, c);
}

void RtfFontTable::end_entry()
{
    if (entry_ < 0)
        return;
    flush_name_bytes();
    RtfFont& font = fonts_[entry_];
    font.family = font.family.trimmed();
    entry_ = -1;
}

void RtfFontTable::flush_name_bytes()
{
    if (name_bytes_.isEmpty())
        return;
    std::u32string name;
    append_decoded(code_page(entry_), name_bytes_, name);
    fonts_[entry_].family += from_code_points(name);
    name_bytes_.clear();
}

const RtfFont* RtfFontTable::find(int number) const
{
    const auto found = fonts_.constFind(number);
    return found != fonts_.constEnd() ? &found.value() : nullptr;
}

QString RtfFontTable::family(int number) const
{
    const RtfFont* font = find(number);
    return font != nullptr ? font->family : QString();
}

int RtfFontTable::code_page(int number) const
{
    const RtfFont* font = find(number);
    if (font == nullptr)
        return document_code_page_;
    if (font->code_page > 0)
        return font->code_page;
    return code_page_of_charset(font->charset, document_code_page_);
}

} // namespace tolmerin

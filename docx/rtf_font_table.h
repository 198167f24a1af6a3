// SPDX-License-Identifier: GPL-3.0-or-later
// The font table of an RTF file (\fonttbl): each font's number, family name, charset and code
// page, as its entries give them one token at a time, and the defaults \deff, \adeff and
// \ansicpg name. A font number that is not in the table has no family.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace tolmerin {

struct RtfFont
{
    QString family;
    int charset = -1; // \fcharset; -1: none given
    int code_page = 0; // \cpg; 0: none given
};

class RtfFontTable
{
public:
    // An entry's tokens: \fN starts it, a ';' or the end of its group ends it.
    void begin_entry(int number);
    void set_charset(int charset);
    void set_code_page(int code_page);
    // Text of the entry: its name up to a ';', after which the entry ends.
    void add_name_bytes(const char* bytes, int size);
    void add_name_char(char32_t c);
    void end_entry();

    void set_default_font(int number) { default_font_ = number; }
    void set_default_complex_font(int number) { default_complex_font_ = number; }
    void set_document_code_page(int code_page) { document_code_page_ = code_page; }

    // \deff, 0 when none is given; \adeff, -1 when none is given.
    int default_font() const { return default_font_; }
    int default_complex_font() const { return default_complex_font_; }
    int document_code_page() const { return document_code_page_; }

    // The font numbered number, or nullptr.
    const RtfFont* find(int number) const;
    // The family of font number, empty for a number not in the table.
    QString family(int number) const;
    // The code page of the bytes of text set in font number.
    int code_page(int number) const;
    const QHash<int, RtfFont>& fonts() const { return fonts_; }

private:
    void flush_name_bytes();

    QHash<int, RtfFont> fonts_;
    int entry_ = -1; // the entry being read
    QByteArray name_bytes_; // of the entry being read, not yet decoded
    int default_font_ = 0;
    int default_complex_font_ = -1;
    int document_code_page_ = 1252;
};

} // namespace tolmerin

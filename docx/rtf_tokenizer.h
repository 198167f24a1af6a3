// SPDX-License-Identifier: GPL-3.0-or-later
// The tokens of an RTF file, each with the bytes it spans: group braces, control words and
// symbols, \'hh bytes and stretches of plain text. Line ends, which RTF ignores, are no tokens;
// \binN takes its N bytes of data with it. Throws DocxError for a \bin whose data would run past
// the end of the file.
#pragma once

#include "docx_error.h"

#include <QByteArray>
#include <QString>
#include <string_view>

namespace tolmerin {

// The failure to read the RTF file file_name (as given to the reader), for the reason why.
DocxError rtf_error(const QString& file_name, const QString& why);

struct RtfToken
{
    enum class Kind
    {
        Open,
        Close,
        Word, // \name or \nameN
        Symbol, // \ and one character that is no letter; \<line end> is symbol '\n'
        Byte, // \'hh
        Text, // plain text: no backslash, brace or line end
        Binary, // \binN and its N bytes
    };
    Kind kind = Kind::Text;
    int begin = 0;
    int end = 0; // a control word's delimiting space included
    std::string_view word; // for Word
    bool has_parameter = false;
    int parameter = 0;
    bool delimited = false; // Word: a space ended it and is part of it
    unsigned char value = 0; // Symbol: the character; Byte: the byte
};

class RtfTokenizer
{
public:
    // rtf must outlive the tokenizer; file_name names the file in messages.
    RtfTokenizer(const QByteArray& rtf, const QString& file_name);

    // The next token, or false at the end.
    bool next(RtfToken& token);

    const char* data() const { return data_; }

private:
    void read_control(RtfToken& token);

    const char* const data_;
    const int size_;
    const QString file_name_;
    int at_ = 0;
};

} // namespace tolmerin

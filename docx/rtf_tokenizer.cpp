// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf_tokenizer.h"

#include <algorithm>
#include <climits>
#include <input_file.h>

namespace tolmerin {

namespace {

bool is_letter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

int hex_value(char c)
{
    if (is_digit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

DocxError rtf_error(const QString& file_name, const QString& why)
{
    return DocxError(QStringLiteral("cannot read %1: %2").arg(quoted_file_name(file_name), why));
}

RtfTokenizer::RtfTokenizer(const QByteArray& rtf, const QString& file_name)
    : data_(rtf.constData())
    , size_(rtf.size())
    , file_name_(file_name)
{ }

bool RtfTokenizer::next(RtfToken& token)
{
    while (at_ < size_ && (data_[at_] == '\r' || data_[at_] == '\n'))
        ++at_;
    if (at_ >= size_)
        return false;
    token.begin = at_;
    token.has_parameter = false;
    token.delimited = false;
    const char c = data_[at_];
    if (c == '{' || c == '}') {
        token.kind = c == '{' ? RtfToken::Kind::Open : RtfToken::Kind::Close;
        token.end = ++at_;
    } else if (c == '\\') {
        read_control(token);
    } else {
        token.kind = RtfToken::Kind::Text;
        while (at_ < size_ && data_[at_] != '\\' && data_[at_] != '{' && data_[at_] != '}'
            && data_[at_] != '\r' && data_[at_] != '\n')
            ++at_;
        token.end = at_;
    }
    return true;
}

// Requires data_[at_] == '\\'.
void RtfTokenizer::read_control(RtfToken& token)
{
    ++at_;
    if (at_ >= size_) {
        token.kind = RtfToken::Kind::Symbol;
        token.value = 0;
        token.end = at_;
        return;
    }
    const char first = data_[at_];
    if (!is_letter(first)) {
        ++at_;
        token.kind = RtfToken::Kind::Symbol;
        token.value = static_cast<unsigned char>(first == '\r' ? '\n' : first);
        if (first == '\'' && at_ + 1 < size_) {
            const int high = hex_value(data_[at_]);
            const int low = hex_value(data_[at_ + 1]);
            if (high >= 0 && low >= 0) {
                token.kind = RtfToken::Kind::Byte;
                token.value = static_cast<unsigned char>(high << 4 | low);
                at_ += 2;
            }
        }
        token.end = at_;
        return;
    }
    const int name = at_;
    while (at_ < size_ && is_letter(data_[at_]))
        ++at_;
    token.kind = RtfToken::Kind::Word;
    token.word = std::string_view(data_ + name, std::size_t(at_ - name));
    const bool negative = at_ + 1 < size_ && data_[at_] == '-' && is_digit(data_[at_ + 1]);
    if (negative)
        ++at_;
    if (at_ < size_ && is_digit(data_[at_])) {
        token.has_parameter = true;
        qint64 value = 0;
        while (at_ < size_ && is_digit(data_[at_])) {
            // Far past any meaningful value; more digits only make it as large.
            value = std::min<qint64>(value * 10 + (data_[at_] - '0'), qint64(1) << 40);
            ++at_;
        }
        value = negative ? -value : value;
        token.parameter = int(std::clamp<qint64>(value, INT_MIN, INT_MAX));
    }
    if (at_ < size_ && data_[at_] == ' ') {
        token.delimited = true;
        ++at_;
    }
    if (token.word == "bin" && token.has_parameter && token.parameter > 0) {
        if (token.parameter > size_ - at_)
            throw rtf_error(file_name_,
                QStringLiteral("\\bin at byte %1 claims %2 bytes, more than the file holds")
                    .arg(token.begin)
                    .arg(token.parameter));
        token.kind = RtfToken::Kind::Binary;
        at_ += token.parameter;
    }
    token.end = at_;
}

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
#include "name_text.h"

#include "utf8.h"

#include <input_file.h>

namespace tolmerin {

namespace {

constexpr char16_t kEscapedByte = 0xDC00;

} // namespace

QString name_text(const std::string& bytes)
{
    QString text;
    std::string_view rest = bytes;
    while (!rest.empty()) {
        const DecodedText decoded = decode_utf8(rest);
        text += QString::fromStdU32String(decoded.text);
        if (!decoded.error)
            break;
        const std::size_t at = decoded.error->byte_offset;
        text += QChar(char16_t(kEscapedByte + static_cast<unsigned char>(rest[at])));
        rest.remove_prefix(at + 1);
    }
    return text;
}

std::string name_bytes(const QString& text)
{
    std::string bytes;
    const QChar* const end = text.end();
    for (const QChar* c = text.begin(); c != end; ++c) {
        if (c->isHighSurrogate() && c + 1 != end && (c + 1)->isLowSurrogate()) {
            append_encoded_utf8(std::u32string(1, QChar::surrogateToUcs4(*c, *(c + 1))), bytes);
            ++c;
        } else if (c->unicode() >= kEscapedByte + 0x80 && c->unicode() <= kEscapedByte + 0xFF) {
            bytes += char(c->unicode() - kEscapedByte);
        } else {
            append_encoded_utf8(std::u32string(1, c->unicode()), bytes);
        }
    }
    return bytes;
}

bool is_utf8_name(const std::string& name)
{
    return !decode_utf8(name).error;
}

std::string quoted_utf8(const std::string& name)
{
    return quoted(name_text(name)).toStdString();
}

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
#include "byte_encodings.h"

#include <array>

namespace tolmerin {

namespace {

// The codes 0x80 to 0x9F; the rest of the page is Latin-1.
// clang-format off
constexpr std::array<char16_t, 32> kHighCodes = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98
};
// clang-format on

} // namespace

QString from_windows_1252(const QByteArray& bytes)
{
    QString text = QString::fromLatin1(bytes);
    for (QChar& c : text) {
        if (c.unicode() >= 0x80 && c.unicode() <= 0x9F)
            c = QChar(kHighCodes[c.unicode() - 0x80]);
    }
    return text;
}

QString from_utf16(const QByteArray& bytes, bool little_endian)
{
    QString text(bytes.size() / 2, Qt::Uninitialized);
    for (int i = 0; i < text.size(); ++i) {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        text[i]
            = QChar(little_endian ? char16_t(second << 8 | first) : char16_t(first << 8 | second));
    }
    return text;
}

} // namespace tolmerin

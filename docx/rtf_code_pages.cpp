// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf_code_pages.h"

#include <QString>
#include <array>
#include <byte_encodings.h>

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QStringDecoder>
#else
#include <QTextCodec>
#endif

namespace tolmerin {

namespace {

struct CharsetRow
{
    int charset;
    int code_page;
};

// The font charsets of Windows (wingdi.h) and the code pages their bytes are in.
// clang-format off
constexpr CharsetRow kCharsets[] = {
    {  0, kWindows1252},    // ANSI
    {  2, kSymbolCodePage}, // SYMBOL
    { 77, kMacRoman},       // MAC
    {128,  932},            // SHIFTJIS
    {129,  949},            // HANGUL
    {130, 1361},            // JOHAB
    {134,  936},            // GB2312
    {136,  950},            // CHINESEBIG5
    {161, 1253},            // GREEK
    {162, 1254},            // TURKISH
    {163, 1258},            // VIETNAMESE
    {177, 1255},            // HEBREW
    {178, 1256},            // ARABIC
    {186, 1257},            // BALTIC
    {204, 1251},            // RUSSIAN
    {222,  874},            // THAI
    {238, 1250},            // EASTEUROPE
    {254,  437},            // PC437
    {255,  850},            // OEM
};
// clang-format on

QString decoded_by_qt(int code_page, const QByteArray& bytes)
{
    const QByteArray name = "windows-" + QByteArray::number(code_page);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    QStringDecoder decoder(name.constData());
    if (decoder.isValid())
        return decoder.decode(bytes);
#else
    if (const QTextCodec* codec = QTextCodec::codecForName(name))
        return codec->toUnicode(bytes);
#endif
    return QString(bytes.size(), QChar::ReplacementCharacter);
}

} // namespace

int code_page_of_charset(int charset, int document_code_page)
{
    for (const CharsetRow& row : kCharsets) {
        if (row.charset == charset)
            return row.code_page;
    }
    return document_code_page;
}

void append_decoded(int code_page, const QByteArray& bytes, std::u32string& text)
{
    if (code_page == kSymbolCodePage) {
        for (const char byte : bytes) {
            const auto value = static_cast<unsigned char>(byte);
            text.push_back(value < 0x80 ? value : 0xF000 + value);
        }
        return;
    }
    const QString decoded = code_page == kWindows1252 ? from_windows_1252(bytes)
        : code_page == kUtf8CodePage                  ? QString::fromUtf8(bytes)
                                                      : decoded_by_qt(code_page, bytes);
    const std::u32string code_points = decoded.toStdU32String();
    text.append(code_points);
}

int windows_1252_byte(char32_t c)
{
    static const std::array<char32_t, 128> high = [] {
        QByteArray bytes;
        for (int byte = 0x80; byte <= 0xFF; ++byte)
            bytes.append(char(byte));
        const QString text = from_windows_1252(bytes);
        std::array<char32_t, 128> codes {};
        for (int i = 0; i < 128; ++i)
            codes[std::size_t(i)] = text[i].unicode();
        return codes;
    }();
    if (c < 0x80)
        return int(c);
    for (std::size_t i = 0; i < high.size(); ++i) {
        if (high[i] == c)
            return int(0x80 + i);
    }
    return -1;
}

} // namespace tolmerin

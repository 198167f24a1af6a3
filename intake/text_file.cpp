// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_file.h"

#include <QFile>
#include <byte_encodings.h>
#include <input_file.h>
#include <punjabi_font_converter.h>
#include <registry.h>
#include <script_detection.h>

namespace tolmerin {

namespace {

// Bytes that are not UTF-8 throughout are taken for legacy text saved in the ANSI code page.
QString utf8_or_windows_1252(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        text.prepend(QChar(0xFEFF)); // Qt drops a leading one
    return text.toUtf8() == bytes ? text : from_windows_1252(bytes);
}

QString decoded(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return utf8_or_windows_1252(bytes.mid(3));
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return from_utf16(bytes.mid(2), bytes.startsWith("\xFF\xFE"));
    return utf8_or_windows_1252(bytes);
}

} // namespace

TextFile read_text_file(const QString& path, const PunjabiFontConverter& converter)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ReadError("cannot open " + quoted_file_name(path) + ": " + file.errorString());
    if (file.size() > kMostTextFileBytes)
        throw ReadError(QStringLiteral("cannot read %1: it has %2 MB, more than %3 MB")
                            .arg(quoted_file_name(path))
                            .arg(file.size() >> 20)
                            .arg(kMostTextFileBytes >> 20));
    const QString text = decoded(file.readAll());
    const std::string_view legacy = plainly_legacy_encoding(text);
    if (legacy.empty())
        return {text, {}};
    return {QString::fromStdU32String(
                converter.convert_font(text.toStdU32String(), legacy, kUnicodeEncoding)),
        legacy};
}

} // namespace tolmerin

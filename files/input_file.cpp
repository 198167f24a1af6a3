// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_file.h"

#include <QFileInfo>

namespace tolmerin {

bool is_special_file(const QString& path)
{
    // Qt follows links as stat() does, and takes any file name, where stat() on Windows does not.
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

namespace {

// U+DC80 to U+DCFF at i with no high surrogate before it: a byte of a name that is not UTF-8.
bool is_escaped_byte(QStringView text, qsizetype i)
{
    const char16_t u = text[i].unicode();
    return u >= 0xDC80 && u <= 0xDCFF && (i == 0 || !text[i - 1].isHighSurrogate());
}

void append_escaped(QString& out, QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const char16_t u = c.unicode();
        if (is_escaped_byte(text, i))
            out += QStringLiteral("\\x%1").arg(unsigned(u & 0xFF), 2, 16, QLatin1Char('0'));
        else if (u == u'"' || u == u'\\')
            out += QLatin1Char('\\') + c;
        else if (u == u'\n')
            out += QStringLiteral("\\n");
        else if (u == u'\r')
            out += QStringLiteral("\\r");
        else if (u == u'\t')
            out += QStringLiteral("\\t");
        else if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0) || u == 0x2028 || u == 0x2029)
            out += QStringLiteral("\\x%1").arg(unsigned(u), 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
}

} // namespace

QString quoted(const QString& text)
{
    QString quoted = QStringLiteral("\"");
    if (text.size() <= 2 * kQuotedEnd) {
        append_escaped(quoted, text);
    } else {
        // Neither end cuts a surrogate pair in two.
        const int head = kQuotedEnd - int(text[kQuotedEnd - 1].isHighSurrogate());
        const int tail = kQuotedEnd - int(text[text.size() - kQuotedEnd].isLowSurrogate());
        append_escaped(quoted, QStringView(text).left(head));
        quoted += QChar(0x2026);
        append_escaped(quoted, QStringView(text).right(tail));
    }
    return quoted + QLatin1Char('"');
}

QString quoted_file_name(const QString& path)
{
    return quoted(QFileInfo(path).fileName());
}

} // namespace tolmerin

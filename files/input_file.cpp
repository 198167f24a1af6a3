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

void append_escaped(QString& out, QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'"' || u == u'\\')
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

std::string quoted_utf8(const std::string& text)
{
    return quoted(QString::fromStdString(text)).toStdString();
}

QString quoted_file_name(const QString& path)
{
    return quoted(QFileInfo(path).fileName());
}

} // namespace tolmerin

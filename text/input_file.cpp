#include "input_file.h"

#include <QFileInfo>

namespace tolmerin {

bool is_special_file(const QString& path)
{
    // Qt follows links as stat() does, and takes any file name, where stat() on Windows does not.
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

QString quoted(const QString& text)
{
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'"' || u == u'\\')
            quoted += QLatin1Char('\\') + c;
        else if (u == u'\n')
            quoted += QStringLiteral("\\n");
        else if (u == u'\r')
            quoted += QStringLiteral("\\r");
        else if (u == u'\t')
            quoted += QStringLiteral("\\t");
        else if (u < 0x20 || u == 0x7F || (u >= 0x80 && u < 0xA0) || u == 0x2028 || u == 0x2029)
            quoted += QStringLiteral("\\x%1").arg(unsigned(u), 2, 16, QLatin1Char('0'));
        else
            quoted += c;
    }
    return quoted + QLatin1Char('"');
}

QString quoted_file_name(const QString& path)
{
    return quoted(QFileInfo(path).fileName());
}

} // namespace tolmerin

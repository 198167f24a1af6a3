#include "key_redaction.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <algorithm>

namespace tolmerin {

namespace {

constexpr char kRemovedKey[] = "(key removed)";

// The forms in which key may stand in a request or an echo of it.
QStringList spellings_of(const QString& key)
{
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(key));
    const QString form_encoded
        = QString(encoded).replace(QStringLiteral("%20"), QStringLiteral("+"));
    const QString twice = QString::fromLatin1(QUrl::toPercentEncoding(encoded));
    QStringList spellings = {key, encoded, form_encoded, twice};
    spellings.removeDuplicates();
    // The longest first, so that no shorter form leaves part of a longer one behind.
    std::sort(spellings.begin(), spellings.end(),
        [](const QString& a, const QString& b) { return a.size() > b.size(); });
    return spellings;
}

} // namespace

std::string without_key(const std::string& text, const std::string& key)
{
    static const QRegularExpression parameter(QStringLiteral(R"([?&]?\bkey(?:=|%3D)[^&#\s"'<>]*)"),
        QRegularExpression::CaseInsensitiveOption);
    const QString source = QString::fromStdString(text);
    QString redacted;
    int from = 0;
    for (auto it = parameter.globalMatch(source); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        redacted += QStringView(source).mid(from, match.capturedStart() - from);
        // "?key=...&lang=..." keeps its "?" for the parameters after it.
        if (match.captured().startsWith(QLatin1Char('?')))
            redacted += QLatin1Char('?');
        from = match.capturedEnd();
    }
    redacted += QStringView(source).mid(from);
    if (!key.empty()) {
        for (const QString& spelling : spellings_of(QString::fromStdString(key)))
            redacted.replace(spelling, QLatin1String(kRemovedKey), Qt::CaseInsensitive);
    }
    return redacted.toStdString();
}

} // namespace tolmerin

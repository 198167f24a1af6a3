// SPDX-License-Identifier: GPL-3.0-or-later
#include "key_redaction.h"

#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <string_view>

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

// A word character as a URL or a server's message has one: ASCII.
bool is_word_character(QChar c)
{
    return c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('_'));
}

// The length of "key=" or "key%3D", in any letter case, standing at i of text as a word of its
// own; 0 when it does not stand there.
qsizetype key_parameter_at(QStringView text, qsizetype i)
{
    if (i > 0 && is_word_character(text[i - 1]))
        return 0;
    const QStringView rest = text.mid(i);
    if (!rest.startsWith(QLatin1String("key"), Qt::CaseInsensitive))
        return 0;
    if (rest.mid(3).startsWith(QLatin1Char('=')))
        return 4;
    return rest.mid(3).startsWith(QLatin1String("%3D"), Qt::CaseInsensitive) ? 6 : 0;
}

// Whether c ends a parameter's value: ASCII white space, or what delimits one in a URL or markup.
bool ends_value(QChar c)
{
    return std::u16string_view(u" \t\n\v\f\r&#\"'<>").find(c.unicode())
        != std::u16string_view::npos;
}

} // namespace

// By hand, not by QRegularExpression: this runs on the dictation thread, and a MinGW thread that
// has matched one reads freed memory as it ends (Qt's per-thread match stack is destroyed after
// its storage).
std::string without_key(const std::string& text, const std::string& key)
{
    const QString source = QString::fromStdString(text);
    const QStringView view(source);
    QString redacted;
    qsizetype from = 0;
    for (qsizetype i = 0; i < view.size(); ++i) {
        const qsizetype name = key_parameter_at(view, i);
        if (name == 0)
            continue;
        const bool marked
            = i > from && (view[i - 1] == QLatin1Char('?') || view[i - 1] == QLatin1Char('&'));
        redacted += view.mid(from, i - from - (marked ? 1 : 0));
        // "?key=...&lang=..." keeps its "?" for the parameters after it.
        if (marked && view[i - 1] == QLatin1Char('?'))
            redacted += QLatin1Char('?');
        from = i + name;
        while (from < view.size() && !ends_value(view[from]))
            ++from;
        i = from - 1;
    }
    redacted += view.mid(from);
    if (!key.empty()) {
        for (const QString& spelling : spellings_of(QString::fromStdString(key)))
            redacted.replace(spelling, QLatin1String(kRemovedKey), Qt::CaseInsensitive);
    }
    return redacted.toStdString();
}

} // namespace tolmerin

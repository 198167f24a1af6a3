// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_layer_spaces.h"

#include <algorithm>
#include <gurmukhi_block.h>

namespace tolmerin {

namespace {

bool closes(QChar c)
{
    switch (c.category()) {
    case QChar::Punctuation_Close:
    case QChar::Punctuation_FinalQuote:
    case QChar::Punctuation_Other:
        return true;
    default:
        return false;
    }
}

} // namespace

QString without_space_before_signs(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const bool splits_a_cluster = text[i] == QLatin1Char(' ') && i > 0 && i + 1 < text.size()
            && in_gurmukhi_block(text[i - 1].unicode()) && is_dependent_sign(text[i + 1].unicode());
        if (!splits_a_cluster)
            result += text[i];
    }
    return result;
}

QString with_signs_before_punctuation(const QString& text)
{
    QString result = text;
    for (int i = 1; i < result.size(); ++i) {
        if (!is_dependent_sign(result[i].unicode()) || !closes(result[i - 1]))
            continue;
        int punctuation = i - 1;
        while (punctuation > 0 && closes(result[punctuation - 1]))
            --punctuation;
        if (punctuation == 0 || !in_gurmukhi_block(result[punctuation - 1].unicode()))
            continue;
        int signs_end = i;
        while (signs_end < result.size() && is_dependent_sign(result[signs_end].unicode()))
            ++signs_end;
        std::rotate(result.begin() + punctuation, result.begin() + i, result.begin() + signs_end);
        i = signs_end - 1;
    }
    return result;
}

QString with_clusters_whole(const QString& text)
{
    return with_signs_before_punctuation(without_space_before_signs(text));
}

bool space_is_doubtful(const QString& before, const QString& after)
{
    return !before.isEmpty() && !after.isEmpty() && is_dependent_sign(before.back().unicode())
        && closes(after.front());
}

} // namespace tolmerin

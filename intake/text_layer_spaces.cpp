#include "text_layer_spaces.h"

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

bool space_is_doubtful(const QString& before, const QString& after)
{
    return !before.isEmpty() && !after.isEmpty() && is_dependent_sign(before.back().unicode())
        && closes(after.front());
}

} // namespace tolmerin

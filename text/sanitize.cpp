#include "sanitize.h"

#include <algorithm>
#include <iterator>

namespace tolmerin {

namespace {

// Invisible or non-breaking characters that stand between words like a space.
constexpr char16_t kSpaceLikeCharacters[] = {
    u'\u200D', // ZERO WIDTH JOINER
    u'\u200C', // ZERO WIDTH NON-JOINER
    u'\u200B', // ZERO WIDTH SPACE
    u'\u2060', // WORD JOINER
    u'\u00A0', // NO-BREAK SPACE
    u'\uFEFF', // ZERO WIDTH NO-BREAK SPACE
    u'\u00AD', // SOFT HYPHEN
};

bool is_whitespace(char16_t c)
{
    return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20) || c == 0x85 || c == 0xA0
        || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F
        || c == 0x205F || c == 0x3000;
}

bool separates_words(char16_t c)
{
    return is_whitespace(c)
        || std::find(std::begin(kSpaceLikeCharacters), std::end(kSpaceLikeCharacters), c)
        != std::end(kSpaceLikeCharacters);
}

// The base letter of a precomposed nukta letter, or 0. NFC always decomposes these six (they are
// excluded from composition) into the base letter and U+0A3C NUKTA.
char16_t nukta_base(char16_t c)
{
    switch (c) {
    case u'\u0A33':
        return u'\u0A32';
    case u'\u0A36':
        return u'\u0A38';
    case u'\u0A59':
        return u'\u0A16';
    case u'\u0A5A':
        return u'\u0A17';
    case u'\u0A5B':
        return u'\u0A1C';
    case u'\u0A5E':
        return u'\u0A2B';
    default:
        return 0;
    }
}

// Qt's normalization inserts every decomposition into the string in place, which takes time
// quadratic in the length of a text full of nukta letters; decomposing them first keeps it linear
// and gives the same NFC.
QString decompose_nukta_letters(const QString& s)
{
    const bool has_nukta_letter
        = std::any_of(s.begin(), s.end(), [](QChar c) { return nukta_base(c.unicode()) != 0; });
    if (!has_nukta_letter)
        return s;
    QString decomposed;
    decomposed.reserve(s.size() + s.size() / 8);
    for (const QChar unit : s) {
        if (const char16_t base = nukta_base(unit.unicode())) {
            decomposed += QChar(base);
            decomposed += QChar(u'\u0A3C');
        } else {
            decomposed += unit;
        }
    }
    return decomposed;
}

} // namespace

QString sanitize_unicode(const QString& s)
{
    if (s.isEmpty())
        return s;
    const QString normalized = decompose_nukta_letters(s).normalized(QString::NormalizationForm_C);
    QString joined(normalized.size(), Qt::Uninitialized);
    QChar* out = joined.data();
    QChar* const begin = out;
    bool pending_space = false;
    // Every separator lies in the BMP, so walking UTF-16 units never splits one.
    for (const QChar unit : normalized) {
        if (separates_words(unit.unicode())) {
            pending_space = out != begin;
            continue;
        }
        if (pending_space) {
            *out++ = QLatin1Char(' ');
            pending_space = false;
        }
        *out++ = unit;
    }
    joined.truncate(int(out - begin));
    return joined;
}

} // namespace tolmerin

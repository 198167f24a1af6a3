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

} // namespace

QString sanitize_unicode(const QString& s)
{
    if (s.isEmpty())
        return s;
    const QString normalized = s.normalized(QString::NormalizationForm_C);
    QString joined;
    joined.reserve(normalized.size());
    bool pending_space = false;
    // Every separator lies in the BMP, so walking UTF-16 units never splits one.
    for (const QChar unit : normalized) {
        const char16_t c = unit.unicode();
        if (separates_words(c)) {
            pending_space = !joined.isEmpty();
            continue;
        }
        if (pending_space) {
            joined += QLatin1Char(' ');
            pending_space = false;
        }
        joined += unit;
    }
    return joined;
}

} // namespace tolmerin

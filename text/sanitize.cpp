#include "sanitize.h"

#include <QtGlobal>
#include <algorithm>
#include <array>
#include <iterator>
#include <numeric>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/utf16.h>
#include <utility>
#include <vector>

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

// ICU puts the combining marks of a segment in canonical order by insertion, which is quadratic
// in a run of marks out of order; segments longer than this are ordered here first.
constexpr int kLongestSegmentLeftToIcu = 64;

// Runs of marks longer than this are ordered by counting, shorter ones by insertion.
constexpr std::size_t kLongestRunSortedByInsertion = 32;

bool is_whitespace(char32_t c)
{
    return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20) || c == 0x85 || c == 0xA0
        || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F
        || c == 0x205F || c == 0x3000;
}

const UNormalizer2* normalizer(const UNormalizer2* (*instance)(UErrorCode*))
{
    UErrorCode status = U_ZERO_ERROR;
    const UNormalizer2* found = instance(&status);
    if (U_FAILURE(status))
        qFatal("ICU has no normalization data: %s", u_errorName(status));
    return found;
}

const UNormalizer2* nfc()
{
    static const UNormalizer2* const instance = normalizer(&unorm2_getNFCInstance);
    return instance;
}

const UNormalizer2* nfd()
{
    static const UNormalizer2* const instance = normalizer(&unorm2_getNFDInstance);
    return instance;
}

const UChar* units_of(const QString& s)
{
    return reinterpret_cast<const UChar*>(s.utf16());
}

// Whether normalization of the text before a BMP code point is independent of what follows, as a
// bitmap: the test runs for every code point of a text that is not in NFC.
class BoundaryBeforeBmp
{
public:
    BoundaryBeforeBmp()
    {
        for (UChar32 c = 0; c <= 0xFFFF; ++c)
            if (unorm2_hasBoundaryBefore(nfc(), c))
                bits_[std::size_t(c) >> 6] |= std::uint64_t(1) << (c & 63);
    }
    bool operator()(UChar32 c) const
    {
        if (c > 0xFFFF)
            return unorm2_hasBoundaryBefore(nfc(), c);
        return (bits_[std::size_t(c) >> 6] >> (c & 63)) & 1;
    }

private:
    std::array<std::uint64_t, 0x10000 / 64> bits_ {};
};

bool has_long_segment(const QString& s)
{
    static const BoundaryBeforeBmp has_boundary_before;
    const UChar* const text = units_of(s);
    const int32_t length = s.size();
    int segment = 0;
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        U16_NEXT(text, i, length, c);
        segment = has_boundary_before(c) ? 1 : segment + 1;
        if (segment > kLongestSegmentLeftToIcu)
            return true;
    }
    return false;
}

void append_code_point(QString& out, UChar32 c)
{
    if (c > 0xFFFF) {
        out += QChar(U16_LEAD(c));
        out += QChar(U16_TRAIL(c));
    } else {
        out += QChar(char16_t(c)); // a lone surrogate stays as it came
    }
}

using Mark = std::pair<UChar32, std::uint8_t>; // a code point and its combining class

// The combining class of each BMP code point that is its own canonical decomposition, so that a
// long run of marks costs a table read per mark, not two calls into ICU.
class PlainBmpClasses
{
public:
    PlainBmpClasses()
    {
        classes_.fill(-1);
        UChar decomposition[32];
        for (UChar32 c = 0; c <= 0xFFFF; ++c) {
            UErrorCode status = U_ZERO_ERROR;
            if (unorm2_getDecomposition(nfd(), c, decomposition, 32, &status) < 0)
                classes_[std::size_t(c)] = std::int16_t(u_getCombiningClass(c));
        }
    }
    // The class of c, or -1 when c is not in the BMP or decomposes.
    int operator()(UChar32 c) const { return c <= 0xFFFF ? classes_[std::size_t(c)] : -1; }

private:
    std::array<std::int16_t, 0x10000> classes_;
};

// Appends marks in canonical order: stably sorted by combining class.
void append_in_canonical_order(QString& out, std::vector<Mark>& marks, std::vector<Mark>& sorted)
{
    const auto by_class = [](const Mark& a, const Mark& b) { return a.second < b.second; };
    if (marks.size() <= kLongestRunSortedByInsertion) {
        for (auto i = marks.begin(); i != marks.end(); ++i)
            std::rotate(std::upper_bound(marks.begin(), i, *i, by_class), i, i + 1);
        for (const Mark& mark : marks)
            append_code_point(out, mark.first);
    } else {
        std::array<std::size_t, 257> starts {};
        for (const Mark& mark : marks)
            ++starts[mark.second + 1u];
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        sorted.resize(marks.size());
        for (const Mark& mark : marks)
            sorted[starts[mark.second]++] = mark;
        for (const Mark& mark : sorted)
            append_code_point(out, mark.first);
    }
    marks.clear();
}

// The canonical decomposition of s (NFD), built without ICU's reordering.
QString canonical_decomposition(const QString& s)
{
    const UChar* const text = units_of(s);
    const int32_t length = s.size();
    QString out;
    out.reserve(length + length / 2);
    static const PlainBmpClasses plain_class;
    std::vector<Mark> marks;
    std::vector<Mark> sorted;
    const auto add = [&](UChar32 c, std::uint8_t combining_class) {
        if (combining_class != 0) {
            marks.emplace_back(c, combining_class);
            return;
        }
        append_in_canonical_order(out, marks, sorted);
        append_code_point(out, c);
    };
    UChar decomposition[32];
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        U16_NEXT(text, i, length, c);
        const int known = plain_class(c);
        if (known >= 0) {
            add(c, std::uint8_t(known));
            continue;
        }
        UErrorCode status = U_ZERO_ERROR;
        int32_t parts = unorm2_getDecomposition(nfd(), c, decomposition, 32, &status);
        if (parts < 0 || U_FAILURE(status)) {
            parts = 0;
            U16_APPEND_UNSAFE(decomposition, parts, c);
        }
        for (int32_t j = 0; j < parts;) {
            UChar32 part;
            U16_NEXT(decomposition, j, parts, part);
            const int part_class = plain_class(part);
            add(part, std::uint8_t(part_class >= 0 ? part_class : u_getCombiningClass(part)));
        }
    }
    append_in_canonical_order(out, marks, sorted);
    return out;
}

QString nfc_of(const QString& s)
{
    UErrorCode status = U_ZERO_ERROR;
    if (unorm2_spanQuickCheckYes(nfc(), units_of(s), s.size(), &status) == s.size())
        return s;
    // NFC is the same for canonically equivalent texts, so composing the decomposition is exact.
    const QString source = has_long_segment(s) ? canonical_decomposition(s) : s;
    int32_t capacity = source.size() + source.size() / 2 + 16;
    for (;;) {
        QString composed(int(capacity), Qt::Uninitialized);
        status = U_ZERO_ERROR;
        const int32_t length = unorm2_normalize(nfc(), units_of(source), source.size(),
            reinterpret_cast<UChar*>(composed.data()), capacity, &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            capacity = length;
            continue;
        }
        if (U_FAILURE(status))
            qFatal("ICU cannot normalize: %s", u_errorName(status));
        composed.truncate(int(length));
        return composed;
    }
}

} // namespace

bool separates_words(char32_t c)
{
    return is_whitespace(c)
        || std::find(std::begin(kSpaceLikeCharacters), std::end(kSpaceLikeCharacters), c)
        != std::end(kSpaceLikeCharacters);
}

QString sanitize_unicode(const QString& s)
{
    if (s.isEmpty())
        return s;
    const QString normalized = nfc_of(s);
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

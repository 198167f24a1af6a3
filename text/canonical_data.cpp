// SPDX-License-Identifier: GPL-3.0-or-later
#include "canonical_data.h"

#include <algorithm>
#include <unicode/uchar.h>
#include <unicode/unorm2.h>
#include <unicode/uset.h>
#include <unicode/utf16.h>

namespace tolmerin::canonical {

namespace {

constexpr char32_t kCodePoints = 0x110000;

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

std::uint64_t pair_of(char32_t first, char32_t second)
{
    return std::uint64_t(first) << 21 | second;
}

std::size_t slot_of(std::uint64_t pair, std::size_t mask)
{
    return std::size_t((pair * 0x9E3779B97F4A7C15u) >> 32) & mask;
}

// The code points of text, which holds at most a few.
std::vector<char32_t> code_points_of(const UChar* text, int32_t length)
{
    std::vector<char32_t> code_points;
    for (int32_t i = 0; i < length;) {
        UChar32 c;
        U16_NEXT(text, i, length, c);
        code_points.push_back(char32_t(c));
    }
    return code_points;
}

} // namespace

const CanonicalData& CanonicalData::instance()
{
    static const CanonicalData data;
    return data;
}

CanonicalData::CanonicalData()
    : firsts_(kCodePoints)
    , seconds_(kCodePoints)
{
    add_composites();
    planes_[0] = built_plane(0);
}

// Every primary composite decomposes canonically to its pair, so the code points that decompose
// canonically are the only ones to ask ICU about.
void CanonicalData::add_composites()
{
    UErrorCode status = U_ZERO_ERROR;
    USet* const decomposable = uset_openPattern(u"[:Decomposition_Type=Canonical:]", -1, &status);
    if (U_FAILURE(status))
        qFatal("ICU cannot list the canonical decompositions: %s", u_errorName(status));
    struct Composition
    {
        char32_t first, second, composite;
    };
    std::vector<Composition> found;
    for (int32_t item = 0; item < uset_getItemCount(decomposable); ++item) {
        UChar32 from, to;
        status = U_ZERO_ERROR;
        uset_getItem(decomposable, item, &from, &to, nullptr, 0, &status);
        for (UChar32 c = from; c <= to; ++c) {
            UChar raw[16];
            status = U_ZERO_ERROR;
            const int32_t length = unorm2_getRawDecomposition(nfc(), c, raw, 16, &status);
            if (U_FAILURE(status) || length < 2)
                continue;
            const std::vector<char32_t> pair = code_points_of(raw, length);
            if (pair.size() == 2
                && unorm2_composePair(nfc(), UChar32(pair[0]), UChar32(pair[1])) == c)
                found.push_back({pair[0], pair[1], char32_t(c)});
        }
    }
    uset_close(decomposable);

    for (const Composition& composition : found) {
        firsts_[composition.first] = true;
        seconds_[composition.second] = true;
    }
    std::size_t slots = 1;
    while (slots < 2 * found.size())
        slots *= 2;
    composites_.assign(slots, CompositeSlot {0, 0});
    for (const Composition& composition : found) {
        const std::uint64_t pair = pair_of(composition.first, composition.second);
        std::size_t slot = slot_of(pair, slots - 1);
        while (composites_[slot].pair != 0)
            slot = (slot + 1) & (slots - 1);
        composites_[slot] = {pair, packed(composition.composite)};
    }
}

Packed CanonicalData::packed(char32_t c) const
{
    return c | (seconds_[c] ? 1u << 21 : 0) | (firsts_[c] ? 1u << 22 : 0)
        | Packed(u_getCombiningClass(UChar32(c))) << 24;
}

Packed CanonicalData::composite(char32_t first, char32_t second) const
{
    const std::uint64_t pair = pair_of(first, second);
    const std::size_t mask = composites_.size() - 1;
    for (std::size_t slot = slot_of(pair, mask);; slot = (slot + 1) & mask) {
        if (composites_[slot].pair == pair)
            return composites_[slot].composite;
        if (composites_[slot].pair == 0)
            return 0;
    }
}

std::unique_ptr<CanonicalData::Plane> CanonicalData::built_plane(unsigned number) const
{
    auto plane = std::make_unique<Plane>();
    plane->entries.resize(0x10000);
    plane->parts.reserve(0x10000);
    const char32_t base = char32_t(number) << 16;
    for (char32_t low = 0; low < 0x10000; ++low) {
        const char32_t c = base | low;
        const std::size_t start = plane->parts.size();
        UChar decomposition[16];
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length
            = unorm2_getDecomposition(nfd(), UChar32(c), decomposition, 16, &status);
        if (U_FAILURE(status) || length < 0)
            plane->parts.push_back(packed(c));
        else
            for (const char32_t part : code_points_of(decomposition, length))
                plane->parts.push_back(packed(part));
        const std::size_t count = plane->parts.size() - start;
        if (count > kLongestDecomposition)
            qFatal("ICU decomposes U+%04X to more than %zu code points", unsigned(c),
                kLongestDecomposition);
        const bool boundary = unorm2_hasBoundaryBefore(nfc(), UChar32(c));
        const bool inert = unorm2_isInert(nfc(), UChar32(c));
        const Packed* const parts = plane->parts.data() + start;
        const bool starts_closed = combining_class(parts[0]) == 0 && !combines_backward(parts[0]);
        const bool plain = starts_closed && !combines_forward(parts[0])
            && std::all_of(
                parts + 1, parts + count, [](Packed p) { return combining_class(p) != 0; });
        plane->entries[low] = std::uint32_t(count) | (boundary ? Lookup::kBoundaryBefore : 0)
            | (inert ? Lookup::kInert : 0) | (starts_closed ? Lookup::kStartsClosed : 0)
            | (plain ? Lookup::kPlain : 0) | std::uint32_t(start) << Lookup::kPartsShift;
    }
    return plane;
}

const CanonicalData::Plane& CanonicalData::supplementary_plane(unsigned number) const
{
    std::call_once(plane_built_[number], [&] { planes_[number] = built_plane(number); });
    return *planes_[number];
}

int CanonicalData::normalized_prefix(const char16_t* text, int length) const
{
    UErrorCode status = U_ZERO_ERROR;
    const int32_t prefix
        = unorm2_spanQuickCheckYes(nfc(), reinterpret_cast<const UChar*>(text), length, &status);
    return U_FAILURE(status) ? 0 : int(prefix);
}

} // namespace tolmerin::canonical

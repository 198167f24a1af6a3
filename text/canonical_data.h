// SPDX-License-Identifier: GPL-3.0-or-later
// What canonical normalization asks of each code point, read from ICU's own data when first
// needed, so that a composer built on it gives exactly ICU's NFC. Safe to share between threads.
#pragma once

#include <QtGlobal>
#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace tolmerin::canonical {

// A code point with what composition needs of it: bits 0–20 the code point, bit 21 set when it
// is the second of some primary composite, bit 22 when it is the first of one, bits 24–31 its
// canonical combining class.
using Packed = std::uint32_t;

constexpr char32_t code_point(Packed p)
{
    return p & 0x1FFFFFu;
}
constexpr unsigned combining_class(Packed p)
{
    return p >> 24;
}
constexpr bool combines_backward(Packed p)
{
    return p & (1u << 21);
}
constexpr bool combines_forward(Packed p)
{
    return p & (1u << 22);
}

// The most code points that one code point decomposes to.
constexpr std::size_t kLongestDecomposition = 4;

// What normalization asks of one code point: its full canonical decomposition, packed (itself
// alone when it has none), and three facts about it.
class Lookup
{
public:
    const Packed* begin() const { return parts_ + (entry_ >> kPartsShift); }
    const Packed* end() const { return begin() + (entry_ & kPartCountMask); }
    // Never changed by NFC and never joining what stands on either side of it.
    bool inert() const { return entry_ & kInert; }
    // Its decomposition begins with a starter that joins nothing before it.
    bool starts_closed() const { return entry_ & kStartsClosed; }
    // Its decomposition is a starter that joins nothing, then marks only: whatever stands before
    // it, and whatever follows that starts closed, it is its decomposition in the NFC.
    bool plain() const { return entry_ & kPlain; }
    // The NFC of a text before it never depends on it or on what follows it.
    bool has_boundary_before() const { return entry_ & kBoundaryBefore; }

private:
    friend class CanonicalData;
    // The entry of a code point in its plane's table: bits 0–3 the number of its parts, bit 4 a
    // boundary before it, bits 5–7 the three facts, bits 8–31 where its parts start.
    static constexpr std::uint32_t kPartCountMask = 0xF;
    static constexpr std::uint32_t kBoundaryBefore = 1u << 4;
    static constexpr std::uint32_t kInert = 1u << 5;
    static constexpr std::uint32_t kStartsClosed = 1u << 6;
    static constexpr std::uint32_t kPlain = 1u << 7;
    static constexpr unsigned kPartsShift = 8;

    Lookup(std::uint32_t entry, const Packed* parts)
        : entry_(entry)
        , parts_(parts)
    { }

    std::uint32_t entry_;
    const Packed* parts_;
};

class CanonicalData
{
public:
    static const CanonicalData& instance();

    // The length of the longest start of text that is in NFC, by ICU's quick check.
    int normalized_prefix(const char16_t* text, int length) const;

    // The table of one plane as plain pointers, which a loop may hold in registers.
    class PlaneView
    {
    public:
        Lookup lookup(char32_t c) const { return Lookup(entries_[c & 0xFFFF], parts_); }

    private:
        friend class CanonicalData;
        PlaneView(const std::uint32_t* entries, const Packed* parts)
            : entries_(entries)
            , parts_(parts)
        { }
        const std::uint32_t* entries_;
        const Packed* parts_;
    };

    PlaneView plane_of(char32_t c) const
    {
        const Plane& plane = c < 0x10000 ? *planes_[0] : supplementary_plane(c >> 16);
        return PlaneView(plane.entries.data(), plane.parts.data());
    }

    // The primary composite of first and second, packed, or 0 when they have none.
    Packed composite(char32_t first, char32_t second) const;

private:
    struct Plane
    {
        std::vector<std::uint32_t> entries;
        std::vector<Packed> parts;
    };
    static constexpr std::size_t kPlanes = 17;

    struct CompositeSlot
    {
        std::uint64_t pair; // first << 21 | second; 0 for an empty slot
        Packed composite;
    };

    CanonicalData();
    Q_DISABLE_COPY(CanonicalData)

    void add_composites();
    Packed packed(char32_t c) const;
    std::unique_ptr<Plane> built_plane(unsigned number) const;
    const Plane& supplementary_plane(unsigned number) const;

    std::vector<CompositeSlot> composites_; // open addressing, a power of two long
    std::vector<bool> firsts_;
    std::vector<bool> seconds_;
    mutable std::array<std::once_flag, kPlanes> plane_built_;
    mutable std::array<std::unique_ptr<Plane>, kPlanes> planes_;
};

// Reads code points' entries for one walk through a text, holding the BMP's table and that of the
// last plane beyond it met, which is most often the next one's too.
class CodePointTable
{
public:
    explicit CodePointTable(const CanonicalData& data)
        : data_(data)
        , bmp_(data.plane_of(0))
        , other_(bmp_)
    { }

    Lookup lookup(char32_t c)
    {
        if (c < 0x10000)
            return bmp_.lookup(c);
        if (c >> 16 != other_plane_) {
            other_plane_ = c >> 16;
            other_ = data_.plane_of(c);
        }
        return other_.lookup(c);
    }

private:
    const CanonicalData& data_;
    CanonicalData::PlaneView bmp_;
    CanonicalData::PlaneView other_;
    char32_t other_plane_ = 0; // none yet: the BMP never comes here
};

} // namespace tolmerin::canonical

// SPDX-License-Identifier: GPL-3.0-or-later
// Owning pointers to Leptonica's images, number arrays and box arrays, each freed by Leptonica's
// own destroy function; the header needs none of Leptonica's.
#pragma once

#include <memory>

struct Pix;
struct Numa;
struct Boxa;

namespace tolmerin {

struct LeptonicaDeleter
{
    void operator()(Pix* pix) const;
    void operator()(Numa* numa) const;
    void operator()(Boxa* boxa) const;
};

using PixPointer = std::unique_ptr<Pix, LeptonicaDeleter>;
using NumaPointer = std::unique_ptr<Numa, LeptonicaDeleter>;
using BoxaPointer = std::unique_ptr<Boxa, LeptonicaDeleter>;

} // namespace tolmerin

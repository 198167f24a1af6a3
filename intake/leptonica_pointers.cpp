// SPDX-License-Identifier: GPL-3.0-or-later
#include "leptonica_pointers.h"

#include <allheaders.h>

namespace tolmerin {

void LeptonicaDeleter::operator()(Pix* pix) const
{
    pixDestroy(&pix);
}

void LeptonicaDeleter::operator()(Numa* numa) const
{
    numaDestroy(&numa);
}

void LeptonicaDeleter::operator()(Boxa* boxa) const
{
    boxaDestroy(&boxa);
}

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
// The round-trip check: does the source, converted into a target and back, keep its Gurmukhi?
#pragma once

#include <QString>

namespace tolmerin {

class PunjabiFontConverter;

// True when the characters of the Gurmukhi block of the cleaned source come back in order from
// its Gurmukhi stretches converted into target and back; target may be a reversible script's
// name.
bool round_trip_matches(
    const PunjabiFontConverter& converter, const QString& cleaned_source, const QString& target);

} // namespace tolmerin

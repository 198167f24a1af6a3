// SPDX-License-Identifier: GPL-3.0-or-later
// What each system keeps in its own place.
#pragma once

#include <QString>

namespace tolmerin {

// Where Poppler's command-line tools are looked for.
QString platform_poppler_path();

} // namespace tolmerin

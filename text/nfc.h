// SPDX-License-Identifier: GPL-3.0-or-later
// Unicode Normalization Form C, the same as ICU's, in time linear in the text however its
// combining marks are ordered. A lone surrogate is kept as it is.
#pragma once

#include <QString>

namespace tolmerin {

QString nfc_of(const QString& text);

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
// ICU's own NFC, the reference that nfc_of is held to by the tests and the fuzzer. It orders a
// run of marks by insertion, so it is asked of short texts only.
#pragma once

#include <QString>

namespace tolmerin {

QString icu_nfc_reference(const QString& text);

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
// The runs of the modes that read or write documents or take speech: --read, --document,
// --transcribe and --docx, the rows of the mode table that the document program starts.
#pragma once

#include "mode_table.h"

namespace tolmerin {

// The start of the mode named so; null for a mode the converter runs itself.
ModeStart document_mode_start(const char* name);

} // namespace tolmerin

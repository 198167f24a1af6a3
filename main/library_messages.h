// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the libraries below the window (dictation, the document readers) in the interface's
// language. They write English and know nothing of translation; the window translates what it
// shows of them here, by the fixed texts and patterns they write. A reason given by the system or
// by an outside library inside such a message stays as it came.
#pragma once

#include <QString>

namespace tolmerin {

// message in the interface's language; unchanged when it is none of the known ones.
QString translated_library_message(const QString& message);

} // namespace tolmerin

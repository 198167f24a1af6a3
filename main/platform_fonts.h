// SPDX-License-Identifier: GPL-3.0-or-later
// The Unicode Gurmukhi families the system itself ships, so that Unicode text finds a face where
// the label's own family is missing, and what to tell the user who has none of them; and the
// faces the system has for the scripts Gurmukhi is transliterated into.
#pragma once

#include <QStringList>
#include <transliteration.h>

namespace tolmerin {

// The families taken first, in order, where installed.
QStringList preferred_gurmukhi_families();

// The status of a Unicode target with no Gurmukhi font installed: what to install.
QString missing_gurmukhi_font_message();

// The families for text in script, in order of preference; never empty.
QStringList preferred_script_families(Script script);

} // namespace tolmerin

// The Unicode Gurmukhi families the system itself ships, so that Unicode text finds a face where
// the label's own family is missing.
#pragma once

#include <QStringList>

namespace tolmerin {

// The families taken first, in order, where installed.
QStringList preferred_gurmukhi_families();

} // namespace tolmerin

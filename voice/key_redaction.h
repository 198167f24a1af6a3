// SPDX-License-Identifier: GPL-3.0-or-later
// The speech key never leaves the request: every message built from a request or an answer of
// the service passes through here first.
#pragma once

#include <string>

namespace tolmerin {

// text without any key= parameter (name and value, in any letter case, "=" plain or
// URL-encoded) and without key itself wherever else it stands, raw or URL-encoded once or twice,
// in any letter case. An empty key removes only the parameters.
std::string without_key(const std::string& text, const std::string& key);

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard of the window: a key for every button, named in the button's tool tip.
#pragma once

class QWidget;

namespace tolmerin {

// Gives each button of window its key and a tool tip that names what it does and the key. Upload
// and Export are the File menu's actions too, which hold their keys; their buttons only name them.
void assign_button_keys(QWidget* window);

} // namespace tolmerin

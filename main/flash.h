// SPDX-License-Identifier: GPL-3.0-or-later
// The brief flash of a clicked control: a background colour over its own style sheet.
#pragma once

#include <QString>

class QWidget;

namespace tolmerin {

// Shows widget in color for restore_ms, then gives back the style sheet it had before any flash
// began, however many flashes overlap: the last one to start ends them all.
void flash_widget(QWidget* widget, const QString& color, int restore_ms);

} // namespace tolmerin

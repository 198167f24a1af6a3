// SPDX-License-Identifier: GPL-3.0-or-later
// The window's style sheet, set on the window itself so that it reaches every control.
#pragma once

namespace tolmerin {

// clang-format off
inline constexpr char APP_STYLE_SHEET[] =
    "\n"
    "QWidget { background:#f6f7fb; font-family:'Segoe UI', Arial, sans-serif; }\n"
    "QPushButton { border:none; padding:7px 12px; border-radius:6px; font-weight:600; }\n"
    "#start { background:#28a745; color:#fff; } #start:disabled { background:#98c89e; }\n"
    "#stop { background:#dc3545; color:#fff; } #pause { background:#17a2b8; color:#fff; }\n"
    "#upload { background:#0d6efd; color:#fff; } #cancelRead { background:#dc3545; color:#fff; }\n"
    "#convert, #verify, #diff { background:#2E5984; color:#fff; }\n"
    "#copyL, #copyR, #clear { background:#6f42c1; color:#fff; }\n"
    "#export { background:#fd7e14; color:#fff; }\n"
    "#status { background:#2E5984; color:#fff; padding:6px 10px; border-radius:6px; }\n"
    "#H1 { color:#2E5984; font-size:19pt; font-weight:800; } #H2 { color:#6c757d; font-size:12pt; }\n"
    "#lbl { color:#495057; font-weight:700; margin:2px 0; }\n"
    "QTextEdit { background:#fff; border:1px solid #cfd6dd; border-radius:8px; padding:10px; font-size:12pt; }\n"
    "QComboBox { padding:7px 10px; border:1px solid #cfd6dd; border-radius:6px; min-width:210px; }\n"
    "QSplitter::handle { background:#e1e6ec; width:6px; }\n"
    // The focus mark: a dark ring where the window's background shows at rest.
    "QPushButton { border:3px solid transparent; background-clip:padding; }\n"
    "QPushButton:focus { border-color:#1b1f23; }\n"
    "QComboBox:focus { border:3px solid #1b1f23; padding:5px 8px; }\n"
    "QTextEdit:focus { border:2px solid #2E5984; padding:9px; }\n"
    // The dropdown's list: dark text on white, the entry under the pointer white on dark blue.
    "QComboBox { combobox-popup:0; }\n"
    "QComboBox QAbstractItemView { background:#fff; color:#212529; outline:none; }\n"
    "QComboBox QAbstractItemView::item { min-height:26px; }\n"
    "QComboBox QAbstractItemView::item:selected, QComboBox QAbstractItemView::item:hover "
    "{ background:#2E5984; color:#fff; }\n"
    // A heading of the list stays grey on white, under the pointer too: it cannot be chosen.
    "QComboBox QAbstractItemView::item:disabled, QComboBox QAbstractItemView::item:disabled:hover "
    "{ background:#fff; color:#6c757d; }\n"
    // The menus the same way: the window's pale background would leave a highlight unreadable.
    "QMenu { background:#fff; color:#212529; border:1px solid #cfd6dd; }\n"
    "QMenu::item { padding:5px 24px 5px 20px; }\n"
    "QMenu::item:selected, QMenuBar::item:selected { background:#2E5984; color:#fff; }\n"
    "QMenu::item:disabled { color:#6c757d; }\n"
    "QMenu::separator { height:1px; background:#cfd6dd; margin:4px 8px; }\n"
    // A disabled button turns grey, whatever its colour, and its label stays readable.
    "QPushButton:disabled, #start:disabled, #stop:disabled, #pause:disabled, #upload:disabled, "
    "#cancelRead:disabled, #convert:disabled, #verify:disabled, #diff:disabled, "
    "#copyL:disabled, #copyR:disabled, #clear:disabled, #export:disabled "
    "{ background:#dee2e6; color:#495057; }\n";
// clang-format on

} // namespace tolmerin

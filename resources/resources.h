// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program finds its data files: the resource directory, the Poppler folder and
// Tesseract's data. All need the QCoreApplication to exist.
#pragma once

#include <QString>
#include <QStringList>

namespace tolmerin {

// True when the program runs installed (<prefix>/bin beside <prefix>/share/tolmerin) rather than
// from the build tree.
bool runs_installed();

// <prefix>/share/tolmerin when installed, else the directory of the program file.
QString resource_directory();

// The folders legacy fonts are looked for in, in order: the user's own (the application's data
// folder, such as ~/.local/share/Tolmerin/fonts), since the legacy fonts cannot be shipped, then
// the program's resource directory's.
QStringList fonts_folders();

// The folder of Poppler's command-line tools, settled on first use for the whole run.
const QString& POPPLER_PATH();

// The folder Tesseract's data ("pan.traineddata") is read from. On Windows: TESSDATA_PREFIX when
// set, as Tesseract takes it, else the tessdata folder of the resource directory, which ships it.
// Elsewhere empty: Tesseract's own choice, TESSDATA_PREFIX or the system's data.
QString tessdata_folder();

} // namespace tolmerin

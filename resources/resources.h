// Where the program finds its data files: the resource directory and the Poppler folder.
// Both need the QCoreApplication to exist.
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

} // namespace tolmerin

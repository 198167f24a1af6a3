// SPDX-License-Identifier: GPL-3.0-or-later
// Windows gives argv and takes fopen's names in the ANSI code page, which holds no Gurmukhi;
// its wide command line and _wfopen hold every name.
#include "utf8_names.h"

#include <QCoreApplication>
#include <QStringList>
#include <filesystem>

namespace tolmerin {

std::vector<std::string> command_line_arguments(int, char**)
{
    const QStringList arguments = QCoreApplication::arguments();
    std::vector<std::string> utf8;
    for (int i = 1; i < arguments.size(); ++i)
        utf8.push_back(arguments[i].toStdString());
    return utf8;
}

std::FILE* open_utf8_file(const std::string& name, const char* mode)
{
    const std::wstring wide_mode(mode, mode + std::char_traits<char>::length(mode));
    return _wfopen(std::filesystem::u8path(name).c_str(), wide_mode.c_str());
}

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
// tolmerin-convert-documents: the modes of tolmerin-convert that read or write documents or take
// speech, with the readers, the document writers and the speech client linked in. tolmerin-convert
// runs it in its place with its own arguments; it takes every mode of the command line.
#include "document_modes.h"
#include "mode_table.h"
#include "standard_streams.h"

#include <QCoreApplication>

using namespace tolmerin;

int main(int argc, char** argv)
{
    use_binary_standard_streams();
    // Image plugins, the resource directory and the arguments need the application object.
    QCoreApplication application(argc, argv);
    return run_mode(argc, argv, [](const ModeRow& mode, const CommandLine& line, int, char**) {
        return document_mode_start(mode.name)(line);
    });
}

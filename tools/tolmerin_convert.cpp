// SPDX-License-Identifier: GPL-3.0-or-later
// tolmerin-convert: converts UTF-8 text between Gurmukhi encodings from the command line.
// Results go to standard output (or --output), diagnostics to standard error. Exit status: 0 done,
// 1 a file, the output or the speech service failed, 2 bad use (nothing is written then).
// It links the engine and QtCore only, to start in a few milliseconds; the modes that read or
// write documents or take speech are handed to the document program with the same arguments.
#include "document_program.h"
#include "mode_table.h"
#include "standard_streams.h"

#include <QCoreApplication>

using namespace tolmerin;

int main(int argc, char** argv)
{
    use_binary_standard_streams();
    // The arguments on Windows and the document program's folder need the application object.
    QCoreApplication application(argc, argv);
    return run_mode(
        argc, argv, [](const ModeRow&, const CommandLine&, int count, char** arguments) {
            return run_document_program(count, arguments);
        });
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The document program, tolmerin-convert-documents, run in this program's place with its
// arguments: beside this program (the build tree, Windows), or in the private folder of the
// installed libraries.
#pragma once

namespace tolmerin {

inline constexpr const char* kDocumentProgram = "tolmerin-convert-documents";

// The document program's exit status (on Unix it replaces this process and never returns but
// on failure); 1, with a message, when it cannot be run. argc and argv as main has them.
int run_document_program(int argc, char** argv);

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
// On Unix the document program replaces this process: the same standard streams, signals and exit
// status, and nothing of this program left running.
#include "document_program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace tolmerin {

int run_document_program(int, char** argv)
{
    const QDir folder(QCoreApplication::applicationDirPath());
    const QString name = QString::fromLatin1(kDocumentProgram);
    for (const QString& path : {folder.filePath(name),
             folder.filePath(QStringLiteral(TOLMERIN_DOCUMENT_PROGRAM_DIR "/") + name)}) {
        if (!QFileInfo(path).isExecutable())
            continue;
        execv(QFile::encodeName(path).constData(), argv);
        std::fprintf(stderr, "tolmerin-convert: cannot run %s: %s\n", qUtf8Printable(path),
            std::strerror(errno));
        return 1;
    }
    std::fprintf(stderr,
        "tolmerin-convert: %s, which reads documents, is not installed beside %s\n",
        kDocumentProgram, qUtf8Printable(folder.path()));
    return 1;
}

} // namespace tolmerin

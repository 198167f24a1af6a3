// SPDX-License-Identifier: GPL-3.0-or-later
#include "word97.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>
#include <input_file.h>

namespace tolmerin {

namespace {

constexpr int kConversionLimitMs = 120000; // a large .doc takes LibreOffice seconds, not minutes

// On the search path, or where LibreOffice's Windows installer puts it, which is not on the path.
QString libreoffice()
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    const QString program_files = qEnvironmentVariable("ProgramFiles");
    if (!program.isEmpty() || program_files.isEmpty())
        return program;
    return QStandardPaths::findExecutable(
        QStringLiteral("soffice"), {program_files + QStringLiteral("/LibreOffice/program")});
}

DocxError failure(const QString& path, const QString& why)
{
    return DocxError(QStringLiteral("cannot read %1: %2; save it as .docx in Word or LibreOffice "
                                    "and open that")
                         .arg(quoted_file_name(path), why));
}

} // namespace

QString word97_as_docx(const QString& path, const QString& folder)
{
    const QString program = libreoffice();
    if (program.isEmpty())
        throw failure(
            path, QStringLiteral("a Word 97 file needs LibreOffice, which is not installed"));
    const QDir work(folder);
    QProcess soffice;
    soffice.setProcessChannelMode(QProcess::MergedChannels);
    // Its own profile, so that a LibreOffice the user has open neither takes the job nor blocks it.
    soffice.start(program,
        {QStringLiteral("--headless"), QStringLiteral("--norestore"),
            "-env:UserInstallation=" + QUrl::fromLocalFile(work.filePath("profile")).toString(),
            QStringLiteral("--convert-to"), QStringLiteral("docx"), QStringLiteral("--outdir"),
            work.path(), QFileInfo(path).absoluteFilePath()});
    if (!soffice.waitForFinished(kConversionLimitMs)) {
        soffice.kill();
        soffice.waitForFinished();
        throw failure(path, QStringLiteral("LibreOffice did not finish within two minutes"));
    }
    const QString converted = work.filePath(QFileInfo(path).completeBaseName() + ".docx");
    if (soffice.exitStatus() != QProcess::NormalExit || soffice.exitCode() != 0
        || !QFileInfo(converted).isFile())
        throw failure(path, QStringLiteral("LibreOffice could not open it"));
    return converted;
}

} // namespace tolmerin

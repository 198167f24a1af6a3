// The Unicode Consortium's normalization conformance file, which Debian's unicode-data installs
// compressed; empty when it is missing.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>

inline QByteArray normalization_test_file()
{
    QFile plain(QStringLiteral("/usr/share/unicode/NormalizationTest.txt"));
    if (plain.open(QIODevice::ReadOnly))
        return plain.readAll();
    QProcess bzcat;
    bzcat.start(
        QStringLiteral("bzcat"), {QStringLiteral("/usr/share/unicode/NormalizationTest.txt.bz2")});
    if (!bzcat.waitForFinished(60000) || bzcat.exitCode() != 0)
        return QByteArray();
    return bzcat.readAllStandardOutput();
}

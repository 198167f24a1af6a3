// SPDX-License-Identifier: GPL-3.0-or-later
// The Unicode Consortium's normalization conformance file, which the build unpacks from Debian's
// unicode-data and names in TOLMERIN_NORMALIZATION_TEST; empty when it is missing.
#pragma once

#include <QByteArray>
#include <QFile>

inline QByteArray normalization_test_file()
{
    QFile file(qEnvironmentVariable("TOLMERIN_NORMALIZATION_TEST"));
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

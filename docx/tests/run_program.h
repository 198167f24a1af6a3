// SPDX-License-Identifier: GPL-3.0-or-later
// A program the document tests hand their output to (LibreOffice, Python): its output, or
// "FAILED: " and its output when it fails or takes more than three minutes.
#pragma once

#include <QString>
#include <QStringList>

QString run_program(const QString& program, const QStringList& args);

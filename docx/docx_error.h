// SPDX-License-Identifier: GPL-3.0-or-later
// The failure of reading, converting or writing a Word document; its message says what failed.
#pragma once

#include <QString>
#include <stdexcept>

namespace tolmerin {

class DocxError : public std::runtime_error
{
public:
    explicit DocxError(const QString& message)
        : std::runtime_error(message.toStdString())
    { }
    explicit DocxError(const std::string& message)
        : std::runtime_error(message)
    { }
    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace tolmerin

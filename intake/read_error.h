// SPDX-License-Identifier: GPL-3.0-or-later
// The failure of reading a document: its message says what failed, for the "Read Error" box.
#pragma once

#include <QString>
#include <stdexcept>

namespace tolmerin {

class ReadError : public std::runtime_error
{
public:
    explicit ReadError(const QString& message)
        : std::runtime_error(message.toStdString())
    { }
    QString message() const { return QString::fromUtf8(what()); }
};

} // namespace tolmerin

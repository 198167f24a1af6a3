// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz_input.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

namespace tolmerin::fuzz {

QString text_of(const std::uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
}

QString file_of(const std::uint8_t* data, std::size_t size, const QString& name)
{
    static const QTemporaryDir folder;
    if (!folder.isValid())
        std::abort();
    const QString path = folder.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), qint64(size)) != qint64(size))
        std::abort();
    return path;
}

} // namespace tolmerin::fuzz

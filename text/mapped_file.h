// SPDX-License-Identifier: GPL-3.0-or-later
// A file's bytes mapped into memory through Qt, for Poppler and libzip on Windows: Qt opens any
// file name, where their own narrow names reach Windows in the ANSI code page, which has no
// Gurmukhi. Built for Windows only, because only there is the mapping safe: Windows refuses to
// shorten a file while a view of it is mapped, where elsewhere another program saving over the
// file would turn the reading of its lost pages into a SIGBUS.
#pragma once

#include <QFile>
#include <QString>

namespace tolmerin {

class MappedFile
{
public:
    // Maps the whole file at path, or sets error().
    explicit MappedFile(const QString& path);
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // The bytes, for as long as this lives; null when the file cannot be mapped.
    const char* data() const { return data_; }
    qint64 size() const { return data_ != nullptr ? file_.size() : 0; }
    // Why the file cannot be mapped, in the system's words; empty when it is.
    const QString& error() const { return error_; }

private:
    QFile file_;
    const char* data_ = nullptr;
    QString error_;
};

} // namespace tolmerin

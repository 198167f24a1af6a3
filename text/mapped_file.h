// A file's bytes mapped into memory through Qt, for the libraries that read a document from
// memory: Qt opens any file name, where their own narrow names reach Windows in the ANSI code
// page, which has no Gurmukhi. The system pages the bytes in as they are read; like any mapping,
// this assumes that no other program shortens the file meanwhile.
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

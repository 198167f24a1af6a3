// SPDX-License-Identifier: GPL-3.0-or-later
// Files for the readers and the document writers, which take a name Qt can open. A file named in
// UTF-8 is taken by its own name. Standard input, and a file whose name is not UTF-8, are copied
// first into a private temporary folder; a document bound for such a name is written there and
// then copied to it. A copy of standard input takes the extension its first bytes show, so that
// the readers know its type without a name.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>

namespace tolmerin {

class ReadableInput
{
public:
    // name as the command line gives it; "-" for standard input.
    explicit ReadableInput(const std::string& name);
    // The name the readers open; empty when the copy failed (see error()).
    const QString& path() const { return path_; }
    const std::string& error() const { return error_; }

private:
    std::unique_ptr<QTemporaryDir> folder_;
    QString path_;
    std::string error_;
};

class DocumentOutput
{
public:
    explicit DocumentOutput(const std::string& name);
    // Where the writer writes; empty when no temporary folder could be made (see commit()).
    const QString& path() const { return path_; }
    // Puts what was written at path() in place; empty, or why that failed.
    std::string commit();

private:
    std::string name_;
    std::unique_ptr<QTemporaryDir> folder_;
    QString path_;
    std::string error_;
};

} // namespace tolmerin

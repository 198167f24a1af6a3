// SPDX-License-Identifier: GPL-3.0-or-later
#include "reader_files.h"

#include "input_files.h"
#include "name_text.h"
#include "output_file.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace tolmerin {

namespace {

struct Signature
{
    std::string_view bytes;
    const char* extension;
};

using namespace std::string_view_literals;

// clang-format off
const Signature kSignatures[] = {
    {"%PDF-"sv,                            "pdf"},
    {"\x89PNG\r\n\x1a\n"sv,                "png"},
    {"\xff\xd8\xff"sv,                     "jpg"},
    {"II*\0"sv,                            "tif"},
    {"MM\0*"sv,                            "tif"},
    {"{\\rtf"sv,                           "rtf"},
    {"\xd0\xcf\x11\xe0\xa1\xb1\x1a\xe1"sv, "doc"},
};
// clang-format on

// A package of OpenDocument text opens with its "mimetype", stored as it is; any other zip is
// taken for a Word document.
const char* package_extension(std::string_view head)
{
    constexpr std::string_view kOpenDocument = "mimetypeapplication/vnd.oasis.opendocument.text"sv;
    return head.substr(30, kOpenDocument.size()) == kOpenDocument ? "odt" : "docx";
}

// The extension the readers take for a file that begins with head; "txt" for anything else, which
// the text reader takes in the encoding it is in.
const char* extension_of_content(std::string_view head)
{
    for (const Signature& signature : kSignatures) {
        if (head.substr(0, signature.bytes.size()) == signature.bytes)
            return signature.extension;
    }
    if (head.substr(0, 4) == "PK\x03\x04"sv)
        return package_extension(head.size() > 30 ? head : std::string_view());
    return "txt";
}

// The extension of name when it is all UTF-8; empty otherwise.
QString extension_of_name(const std::string& name)
{
    const QString suffix = QFileInfo(name_text(name)).suffix();
    return is_utf8_name(name_bytes(suffix)) ? suffix : QString();
}

std::unique_ptr<QTemporaryDir> private_folder(std::string& error)
{
    auto folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid()) {
        error = "cannot make a temporary folder: " + folder->errorString().toStdString();
        return nullptr;
    }
    return folder;
}

std::string system_reason()
{
    return std::strerror(errno);
}

} // namespace

ReadableInput::ReadableInput(const std::string& name)
{
    if (!is_standard_input(name) && is_utf8_name(name)) {
        path_ = name_text(name);
        return;
    }
    const InputFile input = open_input(name);
    if (!input) {
        error_ = "cannot open " + input_name(name) + ": " + system_reason();
        return;
    }
    std::string block(1 << 16, '\0');
    std::size_t count = std::fread(block.data(), 1, block.size(), input.get());
    folder_ = private_folder(error_);
    if (!folder_)
        return;
    const QString extension = is_standard_input(name)
        ? QString::fromLatin1(extension_of_content(std::string_view(block.data(), count)))
        : extension_of_name(name);
    const QString path = folder_->filePath(
        extension.isEmpty() ? QStringLiteral("input") : QStringLiteral("input.") + extension);
    QFile copy(path);
    if (!copy.open(QIODevice::WriteOnly)) {
        error_ = "cannot copy " + input_name(name) + ": " + copy.errorString().toStdString();
        return;
    }
    while (count > 0) {
        if (copy.write(block.data(), qint64(count)) != qint64(count)) {
            error_ = "cannot copy " + input_name(name) + ": " + copy.errorString().toStdString();
            return;
        }
        count = std::fread(block.data(), 1, block.size(), input.get());
    }
    if (std::ferror(input.get())) {
        error_ = "cannot read " + input_name(name) + ": " + system_reason();
        return;
    }
    path_ = path;
}

DocumentOutput::DocumentOutput(const std::string& name)
    : name_(name)
{
    if (is_utf8_name(name)) {
        path_ = name_text(name);
        return;
    }
    folder_ = private_folder(error_);
    if (folder_)
        path_ = folder_->filePath(QStringLiteral("document.") + extension_of_name(name));
}

std::string DocumentOutput::commit()
{
    if (!folder_)
        return error_;
    QFile written(path_);
    if (!written.open(QIODevice::ReadOnly))
        return "cannot read back " + quoted_utf8(name_) + ": "
            + written.errorString().toStdString();
    const QByteArray bytes = written.readAll();
    OutputFile file(name_);
    if (file.stream() == nullptr)
        return file.error();
    if (std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), file.stream())
            != std::size_t(bytes.size())
        || std::fflush(file.stream()) != 0)
        return "cannot write " + quoted_utf8(name_) + ": " + system_reason();
    return file.commit() ? std::string() : file.error();
}

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
#include "mapped_file.h"

namespace tolmerin {

MappedFile::MappedFile(const QString& path)
    : file_(path)
{
    if (!file_.open(QIODevice::ReadOnly)) {
        error_ = file_.errorString();
        return;
    }
    // Nothing maps zero bytes; an empty file is an empty document all the same.
    if (file_.size() == 0) {
        data_ = "";
        return;
    }
    data_ = reinterpret_cast<const char*>(file_.map(0, file_.size()));
    if (data_ == nullptr)
        error_ = file_.errorString();
}

} // namespace tolmerin

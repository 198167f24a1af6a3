// SPDX-License-Identifier: GPL-3.0-or-later
#include "spliced_bytes.h"

#include "docx_error.h"

#include <QFileInfo>
#include <algorithm>

namespace tolmerin {

SplicedBytes::SplicedBytes(const QByteArray& source, QIODevice& out)
    : source_(source)
    , out_(out)
{ }

void SplicedBytes::replace(int begin, int end, QByteArray bytes)
{
    pending_.push_back({begin, end, std::move(bytes)});
}

void SplicedBytes::flush()
{
    // Stable: an insertion stays before the stretch that begins where it stands.
    std::stable_sort(pending_.begin(), pending_.end(),
        [](const Replacement& a, const Replacement& b) { return a.begin < b.begin; });
    for (const Replacement& replacement : pending_) {
        changed_ = true;
        write(source_.constData() + copied_, replacement.begin - copied_);
        write(replacement.bytes.constData(), replacement.bytes.size());
        copied_ = replacement.end;
    }
    pending_.clear();
}

void SplicedBytes::begin_replacing(int begin, int end)
{
    std::vector<Replacement> after;
    std::vector<Replacement> before;
    for (Replacement& replacement : pending_)
        (replacement.end <= begin ? before : after).push_back(std::move(replacement));
    pending_ = std::move(before);
    flush();
    pending_ = std::move(after);
    changed_ = true;
    write(source_.constData() + copied_, begin - copied_);
    copied_ = end;
}

void SplicedBytes::finish()
{
    write(source_.constData() + copied_, source_.size() - copied_);
}

void SplicedBytes::write(const char* bytes, qint64 length)
{
    for (qint64 written = 0; written < length;) {
        const qint64 wrote = out_.write(bytes + written, length - written);
        if (wrote <= 0)
            throw DocxError(
                QStringLiteral("cannot write the converted document: %1").arg(out_.errorString()));
        written += wrote;
    }
}

void refuse_writing_over(const QString& source, const QString& output)
{
    const QFileInfo output_file(output);
    if (output_file.exists()
        && output_file.canonicalFilePath() == QFileInfo(source).canonicalFilePath())
        throw DocxError(
            QStringLiteral("refusing to write %1 over the document it converts").arg(output));
}

} // namespace tolmerin

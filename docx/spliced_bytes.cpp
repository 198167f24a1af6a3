#include "spliced_bytes.h"

#include "docx_error.h"

#include <QFileInfo>
#include <algorithm>

namespace tolmerin {

SplicedBytes::SplicedBytes(const QByteArray& source)
    : source_(source)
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
        if (!changed_)
            result_.reserve(source_.size() + source_.size() / 2);
        changed_ = true;
        result_.append(source_.constData() + copied_, replacement.begin - copied_);
        result_ += replacement.bytes;
        copied_ = replacement.end;
    }
    pending_.clear();
}

QByteArray SplicedBytes::take()
{
    result_.append(source_.constData() + copied_, source_.size() - copied_);
    result_.squeeze();
    return std::move(result_);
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

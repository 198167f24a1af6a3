// A part or a file rewritten as it is read: its own bytes up to each replaced stretch, then the
// stretch's new bytes, so that everything not replaced stays byte for byte what it was.
#pragma once

#include <QByteArray>
#include <vector>

namespace tolmerin {

class SplicedBytes
{
public:
    explicit SplicedBytes(const QByteArray& source);

    // The bytes from begin to end replaced by bytes (inserted where begin is end).
    void replace(int begin, int end, QByteArray bytes);
    // Writes out the replacements given so far; none given later may stand before them.
    void flush();

    bool changed() const { return changed_; }
    // The new bytes, the rest of the source after the last replacement included.
    QByteArray take();

private:
    struct Replacement
    {
        int begin;
        int end;
        QByteArray bytes;
    };
    const QByteArray& source_;
    std::vector<Replacement> pending_;
    QByteArray result_;
    int copied_ = 0;
    bool changed_ = false;
};

// Refuses, with a DocxError, an output that is the source itself.
void refuse_writing_over(const QString& source, const QString& output);

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
// A part or a file rewritten as it is read: its own bytes up to each replaced stretch, then the
// stretch's new bytes, so that everything not replaced stays byte for byte what it was. Written
// to a device as it goes, so that the new bytes are never held whole; throws DocxError when the
// device fails.
#pragma once

#include <QByteArray>
#include <QIODevice>
#include <vector>

namespace tolmerin {

class SplicedBytes
{
public:
    // out is open for writing; nothing is written to it until a replacement is flushed.
    SplicedBytes(const QByteArray& source, QIODevice& out);

    // The bytes from begin to end replaced by bytes (inserted where begin is end).
    void replace(int begin, int end, QByteArray bytes);
    // Writes out the replacements given so far; none given later may stand before them.
    void flush();
    // Starts replacing the bytes from begin to end by those given to write_new, after writing out
    // the replacements given so far that stand before begin; none given later may stand before end.
    void begin_replacing(int begin, int end);
    void write_new(const QByteArray& bytes) { write(bytes.constData(), bytes.size()); }

    bool changed() const { return changed_; }
    // Writes the rest of the source after the last replacement.
    void finish();

private:
    struct Replacement
    {
        int begin;
        int end;
        QByteArray bytes;
    };
    void write(const char* bytes, qint64 length);

    const QByteArray& source_;
    QIODevice& out_;
    std::vector<Replacement> pending_;
    int copied_ = 0;
    bool changed_ = false;
};

// Refuses, with a DocxError, an output that is the source itself.
void refuse_writing_over(const QString& source, const QString& output);

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
#include "xml_feed.h"

#include <algorithm>
#include <cstring>

namespace tolmerin {

namespace {

constexpr int kChunkBytes = 1 << 16; // what the XML reader is given at a time
constexpr int kTextPieceBytes = 1 << 16; // character data the reader is let hold as one token
constexpr char kComment[] = "<!---->";
constexpr int kCommentUnits = int(sizeof kComment) - 1;

} // namespace

XmlFeed::XmlFeed(const QByteArray& utf8)
    : utf8_(utf8)
{
    if (utf8.startsWith("\xEF\xBB\xBF"))
        byte_ = 3; // the reader does not count a byte order mark
}

void XmlFeed::lex(char byte)
{
    const bool after_dashes = before_[0] == '-' && before_[1] == '-';
    const bool after_brackets = before_[0] == ']' && before_[1] == ']';
    before_[0] = before_[1];
    before_[1] = byte;
    switch (state_) {
    case Lexer::Content:
        if (byte == '<')
            state_ = Lexer::MarkupStart;
        return;
    case Lexer::MarkupStart:
        content_bytes_ = 0;
        state_ = byte == '!' ? Lexer::Bang : byte == '?' ? Lexer::Instruction : Lexer::Tag;
        return;
    case Lexer::Bang:
        if (byte == '-') {
            state_ = Lexer::Comment;
        } else if (byte == '[') {
            state_ = Lexer::CharacterData;
        } else {
            following_ = false; // a document type declaration
            state_ = Lexer::Tag;
        }
        return;
    case Lexer::Tag:
        if (byte == '"' || byte == '\'') {
            quote_ = byte;
            state_ = Lexer::Quoted;
        } else if (byte == '>') {
            state_ = Lexer::Content;
        }
        return;
    case Lexer::Quoted:
        if (byte == quote_)
            state_ = Lexer::Tag;
        return;
    case Lexer::Comment:
        if (byte == '>' && after_dashes)
            state_ = Lexer::Content;
        return;
    case Lexer::CharacterData:
        if (byte == '>' && after_brackets)
            state_ = Lexer::Content;
        return;
    case Lexer::Instruction:
        if (byte == '>' && before_[0] == '?')
            state_ = Lexer::Content;
        return;
    }
}

bool XmlFeed::feed(QXmlStreamReader& reader)
{
    if (fed_ >= utf8_.size())
        return false;
    const char* const bytes = utf8_.constData();
    const int end = std::min(fed_ + kChunkBytes, int(utf8_.size()));
    QByteArray chunk;
    chunk.reserve(end - fed_ + kCommentUnits);
    int copied = fed_;
    for (int at = fed_; at < end;) {
        if (state_ != Lexer::Content) {
            lex(bytes[at++]);
            continue;
        }
        // Character data runs to the next "<": a comment goes before its first space once
        // kTextPieceBytes of it have passed.
        const auto* found = static_cast<const char*>(std::memchr(bytes + at, '<', end - at));
        const int stop = found != nullptr ? int(found - bytes) : end;
        while (at < stop) {
            const int from = at + std::max(kTextPieceBytes - content_bytes_ - 1, 0);
            const auto* space = following_ && from < stop
                ? static_cast<const char*>(std::memchr(bytes + from, ' ', stop - from))
                : nullptr;
            if (space == nullptr) {
                content_bytes_ += stop - at;
                at = stop;
                break;
            }
            const int before = int(space - bytes);
            chunk.append(bytes + copied, before - copied).append(kComment, kCommentUnits);
            copied = before;
            insertions_.push_back(before);
            content_bytes_ = 0;
            at = before + 1;
        }
        if (stop < end)
            lex(bytes[at++]);
    }
    chunk.append(bytes + copied, end - copied);
    fed_ = end;
    reader.addData(chunk);
    return true;
}

int XmlFeed::byte_at(qint64 units)
{
    while (units_ < units && byte_ < utf8_.size()) {
        if (!insertions_.empty() && insertions_.front() == byte_) {
            units_ += kCommentUnits;
            insertions_.pop_front();
            continue;
        }
        const auto lead = static_cast<unsigned char>(utf8_[byte_]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        units_ += length == 4 ? 2 : 1;
        byte_ += length;
    }
    return byte_;
}

} // namespace tolmerin

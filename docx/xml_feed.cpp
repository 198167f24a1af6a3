#include "xml_feed.h"

#include <algorithm>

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
        if (byte == '<') {
            state_ = Lexer::MarkupStart;
        } else if (++content_bytes_ >= kTextPieceBytes && byte == ' ' && following_) {
            insert_ = true;
            content_bytes_ = 0;
        }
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
    const int end = std::min(fed_ + kChunkBytes, int(utf8_.size()));
    QByteArray chunk;
    chunk.reserve(end - fed_ + kCommentUnits);
    int copied = fed_;
    for (int at = fed_; at < end; ++at) {
        lex(utf8_[at]);
        if (!insert_)
            continue;
        insert_ = false;
        chunk.append(utf8_.constData() + copied, at - copied).append(kComment, kCommentUnits);
        copied = at;
        insertions_.push_back(at);
    }
    chunk.append(utf8_.constData() + copied, end - copied);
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

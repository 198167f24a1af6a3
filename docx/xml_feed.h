// SPDX-License-Identifier: GPL-3.0-or-later
// A UTF-8 part given to a QXmlStreamReader a chunk at a time, with an empty comment put into its
// character data every 64 KB or so (before a space), so that the reader never holds a long text
// as one token: it reports the text in pieces that join to the same. Nothing is put in after a
// document type declaration, whose markup this does not follow.
#pragma once

#include <QByteArray>
#include <QXmlStreamReader>
#include <deque>

namespace tolmerin {

class XmlFeed
{
public:
    explicit XmlFeed(const QByteArray& utf8);

    // Gives reader the next chunk; false when all was given.
    bool feed(QXmlStreamReader& reader);

    // The byte of the part that the reader's offset (in UTF-16 units of what it was given)
    // stands at. Offsets must not go back.
    int byte_at(qint64 units);

private:
    enum class Lexer
    {
        Content,
        MarkupStart, // after "<"
        Bang, // after "<!"
        Tag,
        Quoted, // an attribute's value
        Comment,
        CharacterData, // a CDATA section
        Instruction,
    };
    // Follows the markup by one byte; character data is read in feed.
    void lex(char byte);

    const QByteArray& utf8_;
    int fed_ = 0;
    Lexer state_ = Lexer::Content;
    char quote_ = 0;
    char before_[2] = {0, 0}; // the last two bytes, for the ends of comments and sections
    int content_bytes_ = 0; // of character data since the last markup or comment put in
    bool following_ = true; // false past a document type declaration
    std::deque<int> insertions_; // bytes of the part before which a comment was put in
    qint64 units_ = 0;
    int byte_ = 0;
};

} // namespace tolmerin

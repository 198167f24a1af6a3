// SPDX-License-Identifier: GPL-3.0-or-later
#include "library_messages.h"

#include <QCoreApplication>
#include <QList>
#include <QRegularExpression>

namespace tolmerin {

namespace {

// As the libraries write them; %1, %2, %3 stand, in that order, for what they fill in.
// clang-format off
constexpr const char* LIBRARY_MESSAGES[] = {
    // dictation
    QT_TRANSLATE_NOOP("LibraryMessages", "🎤 Listening... Speak Punjabi (pa-IN)"),
    QT_TRANSLATE_NOOP("LibraryMessages", "\u2705 Recognized a phrase"),
    QT_TRANSLATE_NOOP("LibraryMessages", "\u2753 Could not understand audio"),
    QT_TRANSLATE_NOOP("LibraryMessages", "Microphone Error: %1"),
    QT_TRANSLATE_NOOP("LibraryMessages", "API Error: %1"),
    QT_TRANSLATE_NOOP("LibraryMessages", "Listening Error: %1"),
    // the document readers; a pattern before a wider one that also matches its texts
    QT_TRANSLATE_NOOP("LibraryMessages", "Unsupported file type"),
    QT_TRANSLATE_NOOP("LibraryMessages", "cannot read %1: not a regular file"),
    QT_TRANSLATE_NOOP("LibraryMessages", "cannot open %1: not a regular file"),
    QT_TRANSLATE_NOOP("LibraryMessages", "cannot open %1: %2"),
    QT_TRANSLATE_NOOP("LibraryMessages", "cannot read the image %1: %2"),
    QT_TRANSLATE_NOOP("LibraryMessages", "converted from %1, the encoding it reads in"),
    QT_TRANSLATE_NOOP("LibraryMessages", "the page renderer (Poppler's pdftoppm) was not found in %1 for the OCR fallback"),
    QT_TRANSLATE_NOOP("LibraryMessages", "Poppler cannot open %1"),
    QT_TRANSLATE_NOOP("LibraryMessages", "Poppler cannot render %1: %2"),
    QT_TRANSLATE_NOOP("LibraryMessages", "%1 is protected by a password"),
    QT_TRANSLATE_NOOP("LibraryMessages", "MuPDF cannot start"),
    QT_TRANSLATE_NOOP("LibraryMessages", "Tesseract cannot load its Punjabi data \"pan\""),
    QT_TRANSLATE_NOOP("LibraryMessages", "Tesseract could not recognize the image"),
    QT_TRANSLATE_NOOP("LibraryMessages", "cannot recognize %1: it has %2 pages, more than the %3 read by OCR at once"),
    // the documents by their fonts
    QT_TRANSLATE_NOOP("LibraryMessages", "not a document that can be converted: %1"),
    QT_TRANSLATE_NOOP("LibraryMessages", "not a Word document we can read safely: %1 (%2)"),
    QT_TRANSLATE_NOOP("LibraryMessages", "not a Word document (no word/document.xml inside)"),
    QT_TRANSLATE_NOOP("LibraryMessages", "cannot read %1: it is protected by a password; save it without one"),
    QT_TRANSLATE_NOOP("LibraryMessages", "refusing %1: %2 unpacks to more than %3 MiB"),
    QT_TRANSLATE_NOOP("LibraryMessages", "refusing %1: its parts unpack to more than %2 MiB"),
    QT_TRANSLATE_NOOP("LibraryMessages", "refusing to write %1 over the document it converts"),
};
// clang-format on

struct MessagePattern
{
    QRegularExpression pattern;
    const char* source;
};

// "cannot open %1: %2" matches "cannot open “a.pdf”: Permission denied", each %N a group.
QList<MessagePattern> message_patterns()
{
    QList<MessagePattern> patterns;
    const QRegularExpression placeholder(QStringLiteral("%[1-9]"));
    for (const char* source : LIBRARY_MESSAGES) {
        const QString english = QString::fromUtf8(source);
        QString expression = QStringLiteral("^");
        int done = 0;
        for (auto it = placeholder.globalMatch(english); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            expression
                += QRegularExpression::escape(english.mid(done, match.capturedStart() - done))
                + QStringLiteral("(.*)");
            done = match.capturedEnd();
        }
        expression += QRegularExpression::escape(english.mid(done)) + QLatin1Char('$');
        patterns.append(
            {QRegularExpression(expression, QRegularExpression::DotMatchesEverythingOption),
                source});
    }
    return patterns;
}

} // namespace

QString translated_library_message(const QString& message)
{
    static const QList<MessagePattern> patterns = message_patterns();
    for (const MessagePattern& known : patterns) {
        const QRegularExpressionMatch match = known.pattern.match(message);
        if (!match.hasMatch())
            continue;
        const QString translated = QCoreApplication::translate("LibraryMessages", known.source);
        // One arg() for all, so that a file name holding "%2" is not taken for a placeholder.
        switch (match.lastCapturedIndex()) {
        case 0:
            return translated;
        case 1:
            return translated.arg(match.captured(1));
        case 2:
            return translated.arg(match.captured(1), match.captured(2));
        default:
            return translated.arg(match.captured(1), match.captured(2), match.captured(3));
        }
    }
    return message;
}

} // namespace tolmerin

#include "converted_pane.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace tolmerin {

namespace {

// Marks the characters that are kept as typed.
constexpr int kKeptAsTyped = QTextFormat::UserProperty + 1;

void append_stretch(ConvertedText& converted, const QString& text, bool in_face)
{
    if (text.isEmpty())
        return;
    if (!converted.isEmpty() && converted.last().in_face == in_face)
        converted.last().text += text;
    else
        converted.append({text, in_face});
}

} // namespace

ConvertedPane::ConvertedPane(QWidget* parent)
    : QTextEdit(parent)
{ }

void ConvertedPane::set_face(const QString& face)
{
    _face = face;
}

void ConvertedPane::show_converted(const ConvertedText& converted, const QString& face)
{
    _face = face;
    // Like setPlainText: the new content is no step of the pane's undo history.
    document()->setUndoRedoEnabled(false);
    clear();
    QTextCursor cursor(document());
    QTextCharFormat kept;
    kept.setFontFamilies({QString::fromLatin1(LATIN_FACE)});
    kept.setProperty(kKeptAsTyped, true);
    for (const ConvertedStretch& stretch : converted)
        cursor.insertText(stretch.text, stretch.in_face ? QTextCharFormat() : kept);
    document()->setUndoRedoEnabled(true);
}

ConvertedText ConvertedPane::converted(int from, int to) const
{
    ConvertedText result;
    const QTextDocument* doc = document();
    if (to < 0)
        to = doc->characterCount() - 1; // leaves out the document's closing paragraph separator
    for (QTextBlock block = doc->findBlock(from); block.isValid() && block.position() < to;
         block = block.next()) {
        if (block.position() > from)
            append_stretch(
                result, QStringLiteral("\n"), !result.isEmpty() ? result.last().in_face : true);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int begin = std::max(from, fragment.position());
            const int end = std::min(to, fragment.position() + fragment.length());
            if (begin >= end)
                continue;
            QString text = fragment.text().mid(begin - fragment.position(), end - begin);
            text.replace(QChar::LineSeparator, QLatin1Char('\n'));
            append_stretch(result, text, !fragment.charFormat().boolProperty(kKeptAsTyped));
        }
    }
    return result;
}

QMimeData* ConvertedPane::createMimeDataFromSelection() const
{
    const QTextCursor selection = textCursor();
    return converted_mime_data(
        converted(selection.selectionStart(), selection.selectionEnd()), _face);
}

} // namespace tolmerin

// SPDX-License-Identifier: GPL-3.0-or-later
#include "converted_pane.h"

#include <QColor>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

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

// The format of text kept as typed: the Latin face, and the mark that says so.
QTextCharFormat kept_format()
{
    QTextCharFormat kept;
    kept.setFontFamilies({QString::fromLatin1(LATIN_FACE)});
    kept.setProperty(kKeptAsTyped, true);
    return kept;
}

// The format that marks a character the target has no code for: the face would draw another
// glyph in its place.
QTextCharFormat lacking_format()
{
    QTextCharFormat lacking;
    lacking.setUnderlineStyle(QTextCharFormat::WaveUnderline);
    lacking.setUnderlineColor(QColor(0xdc, 0x35, 0x45));
    lacking.setBackground(QColor(0xf8, 0xd7, 0xda));
    return lacking;
}

// The formats new text is set in.
struct Formats
{
    QTextCharFormat kept = kept_format();
    QTextCharFormat lacking = lacking_format();
};

// How a character is set: in the face, kept as typed, marked as having no code in the target, or
// in a format of the user's (pasted), which no new text has.
enum Setting : char
{
    kInFace,
    kKept,
    kLacking,
    kForeign
};

// Text and the setting of each of its characters.
struct SetText
{
    QString text;
    QByteArray settings;
};

bool in_face(char setting)
{
    return setting == kInFace || setting == kLacking;
}

// The code point at at, and how many UTF-16 units it takes.
std::pair<char32_t, int> code_point_at(const QString& text, int at)
{
    if (text[at].isHighSurrogate() && at + 1 < text.size() && text[at + 1].isLowSurrogate())
        return {QChar::surrogateToUcs4(text[at], text[at + 1]), 2};
    return {text[at].unicode(), 1};
}

// Marks each character in the face that lacking holds, with the signs around it: a mark of its
// own would split the cluster the font draws as one, and a sign alone has no width to show it.
void mark_lacking(SetText& set, const std::u32string& lacking)
{
    if (lacking.empty())
        return;
    const QString& text = set.text;
    const int size = int(text.size());
    for (int at = 0; at < size;) {
        const auto [c, length] = code_point_at(text, at);
        if (set.settings[at] == kKept || lacking.find(c) == std::u32string::npos) {
            at += length;
            continue;
        }
        int begin = at;
        while (begin > 0 && text[begin].isMark() && in_face(set.settings[begin - 1]))
            --begin;
        int end = at + length;
        while (end < size && text[end].isMark() && in_face(set.settings[end]))
            ++end;
        std::fill(set.settings.begin() + begin, set.settings.begin() + end, kLacking);
        at = end;
    }
}

SetText set_text(const ConvertedText& converted, const std::u32string& lacking)
{
    SetText result;
    for (const ConvertedStretch& stretch : converted) {
        result.text += stretch.text;
        result.settings.append(int(stretch.text.size()), stretch.in_face ? kInFace : kKept);
    }
    mark_lacking(result, lacking);
    return result;
}

Setting setting_of(const QTextCharFormat& format, const Formats& formats)
{
    if (format == formats.kept)
        return kKept;
    if (format == formats.lacking)
        return kLacking;
    return format == QTextCharFormat() ? kInFace : kForeign;
}

// The document's raw text, each line break a paragraph separator that is set as the block it
// opens.
SetText set_text(const QTextDocument& document, const Formats& formats)
{
    SetText result {document.toRawText(), QByteArray()};
    result.settings.fill(kInFace, int(result.text.size()));
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.position() > 0)
            result.settings[block.position() - 1] = setting_of(block.charFormat(), formats);
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            std::fill_n(result.settings.begin() + fragment.position(), fragment.length(),
                setting_of(fragment.charFormat(), formats));
        }
    }
    return result;
}

// Whether the document's character at has stands for new text's character at needs, as an
// insertion of that text would leave it.
bool same(const SetText& shown, int has, const SetText& wanted, int needs)
{
    if (shown.settings[has] != wanted.settings[needs])
        return false;
    return shown.text[has] == wanted.text[needs]
        || (shown.text[has] == QChar::ParagraphSeparator && wanted.text[needs] == '\n');
}

// The stretch where shown and wanted differ: from begin to shown_end in the one, to wanted_end in
// the other.
struct Difference
{
    int begin = 0;
    int shown_end = 0;
    int wanted_end = 0;
};

Difference difference(const SetText& shown, const SetText& wanted)
{
    const int shown_size = int(shown.text.size());
    const int wanted_size = int(wanted.text.size());
    const int shortest = std::min(shown_size, wanted_size);
    int prefix = 0;
    while (prefix < shortest && same(shown, prefix, wanted, prefix))
        ++prefix;
    int suffix = 0;
    while (suffix < shortest - prefix
        && same(shown, shown_size - 1 - suffix, wanted, wanted_size - 1 - suffix))
        ++suffix;
    if (prefix == shown_size && prefix == wanted_size)
        return {prefix, prefix, prefix};
    // The stretch starts and ends between whole code points, and never between a carriage
    // return and its line feed, which an insertion takes as one line break.
    if (prefix > 0 && wanted.text[prefix - 1].isHighSurrogate())
        --prefix;
    const int after = wanted_size - suffix;
    if (suffix > 0
        && (wanted.text[after].isLowSurrogate()
            || (after > 0 && wanted.text[after - 1] == QLatin1Char('\r'))))
        --suffix;
    return {prefix, shown_size - suffix, wanted_size - suffix};
}

} // namespace

ConvertedPane::ConvertedPane(QWidget* parent)
    : QTextEdit(parent)
{
    // Each conversion replaces the text, so an edit here would be lost: the pane is for reading,
    // selecting and copying, by mouse and by keyboard.
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void ConvertedPane::set_face(const QString& face)
{
    _face = face;
}

void ConvertedPane::set_text_direction(Qt::LayoutDirection direction)
{
    QTextOption option = document()->defaultTextOption();
    if (option.textDirection() == direction)
        return;
    // Every paragraph takes it, also one whose first letter is of the other direction, and a
    // right-to-left one starts at the right edge; Auto leaves each to its first letter.
    option.setTextDirection(direction);
    document()->setDefaultTextOption(option);
}

Qt::LayoutDirection ConvertedPane::text_direction() const
{
    return document()->defaultTextOption().textDirection();
}

void ConvertedPane::show_converted(
    const ConvertedText& converted, const QString& face, const std::u32string& lacking)
{
    _face = face;
    // Only the stretch that differs is edited: Qt lays out just the paragraphs it touches, once,
    // and the pane keeps its scroll position.
    const Formats formats;
    const SetText shown = set_text(*document(), formats);
    const SetText wanted = set_text(converted, lacking);
    const Difference differs = difference(shown, wanted);
    if (differs.shown_end == differs.begin && differs.wanted_end == differs.begin)
        return;
    // Like setPlainText: the new content is no step of the pane's undo history.
    document()->setUndoRedoEnabled(false);
    QTextCursor edit(document());
    // One edit block: the layout follows once, not after each stretch set in its own face.
    edit.beginEditBlock();
    if (differs.begin == 0 && differs.shown_end == int(shown.text.size())) {
        // A new document, as setPlainText makes it: Qt then lays out what is in view at once and
        // the rest when the window is idle, not all of a long text before it shows any.
        document()->clear();
    } else {
        edit.setPosition(differs.begin);
        edit.setPosition(differs.shown_end, QTextCursor::KeepAnchor);
        edit.removeSelectedText();
    }
    for (int begin = differs.begin; begin < differs.wanted_end;) {
        const Setting setting = Setting(wanted.settings[begin]);
        int stop = begin + 1;
        while (stop < differs.wanted_end && wanted.settings[stop] == setting)
            ++stop;
        edit.insertText(wanted.text.mid(begin, stop - begin),
            setting == kKept          ? formats.kept
                : setting == kLacking ? formats.lacking
                                      : QTextCharFormat());
        begin = stop;
    }
    edit.endEditBlock();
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
        converted(selection.selectionStart(), selection.selectionEnd()), _face, text_direction());
}

} // namespace tolmerin

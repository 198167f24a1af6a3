// SPDX-License-Identifier: GPL-3.0-or-later
// The target pane's content replaced by editing what differs: the document is always the one that
// a whole insertion of the new text makes, whatever the two texts share, in characters and in
// stretches kept as typed. The target font set only when it changes, and the pane read-only.
#include "converted_pane.h"
#include "window_probe.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

using namespace tolmerin;

namespace {

// A stretch a piece; a piece in brackets is kept as typed.
ConvertedText stretches(const QString& pieces)
{
    ConvertedText converted;
    for (const QString& piece : pieces.split('|', Qt::SkipEmptyParts)) {
        const bool kept = piece.startsWith('[') && piece.endsWith(']');
        converted.append({kept ? piece.mid(1, piece.size() - 2) : piece, !kept});
    }
    return converted;
}

QString described(const ConvertedText& converted)
{
    QString text;
    for (const ConvertedStretch& stretch : converted)
        text += (stretch.in_face ? "" : "[") + stretch.text + (stretch.in_face ? "" : "]") + '|';
    return text;
}

// What the document holds: its stretches, its raw text and the face of each line break.
QString content(const ConvertedPane& pane)
{
    QString held = described(pane.converted()) + " raw " + pane.document()->toRawText() + " breaks";
    for (QTextBlock block = pane.document()->begin().next(); block.isValid(); block = block.next())
        held += ' ' + block.charFormat().fontFamilies().toStringList().join(',') + ';';
    return held;
}

// The characters of the pane marked as having no code in the target, a blank for each other one.
QString marked(const ConvertedPane& pane)
{
    QString result;
    for (QTextBlock block = pane.document()->begin(); block.isValid(); block = block.next()) {
        if (block.position() > 0)
            result += ' ';
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const bool lacking
                = fragment.charFormat().underlineStyle() == QTextCharFormat::WaveUnderline;
            result += lacking ? fragment.text() : QString(fragment.length(), ' ');
        }
    }
    return result;
}

// The oracle: the content of a fresh pane given the text.
QString as_shown_whole(const ConvertedText& converted)
{
    ConvertedPane pane;
    pane.show_converted(converted, "face");
    return content(pane);
}

struct Case
{
    const char* name;
    const char16_t* before;
    const char16_t* after;
};

// clang-format off
const Case kCases[] = {
    {"same",                   u"\u0A15\u0A3F ab",       u"\u0A15\u0A3F ab"},
    {"from-empty",             u"",                      u"ikqwb"},
    {"to-empty",               u"ikqwb",                 u""},
    {"middle-changed",         u"abcXdef",               u"abcYYdef"},
    {"letter-added-at-end",    u"abc",                   u"abcd"},
    {"letter-added-at-start",  u"bcd",                   u"abcd"},
    {"repeat-shrinks",         u"aaaa",                  u"aa"},
    {"repeat-grows",           u"ab",                    u"ababab"},
    {"all-different",          u"abc",                   u"xyz"},
    {"no-break-space-kept",    u"a\u00A0b",              u"a b"},
    {"no-break-space-made",    u"a b",                   u"a\u00A0b"},
    {"pair-shares-high-half",  u"a\U0001D11Eb",          u"a\U0001D11Fb"},
    {"pair-shares-low-half",   u"a\U0001F11Eb",          u"a\U0001D11Eb"},
    {"line-break-appears",     u"ab",                    u"a\nb"},
    {"line-break-goes",        u"a\nb",                  u"ab"},
    {"carriage-return-before", u"a\nb",                  u"a\r\nb"},
    {"same-text-now-kept",     u"ab|cd",                 u"ab|[cd]"},
    {"kept-now-in-face",       u"[ab]|cd",               u"abcd"},
    {"kept-stretch-grows",     u"x|[ab]|y",              u"x|[abc]|y"},
    {"line-break-now-kept",    u"a\nb",                  u"a|[\n]|b"},
    {"kept-line-break-goes",   u"a|[\n]|b",              u"a\nb"},
};
// clang-format on

} // namespace

class TestConvertedPane : public QObject
{
    Q_OBJECT

private slots:
    void the_pane_holds_exactly_the_new_text_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        for (const Case& row : kCases)
            QTest::addRow("%s", row.name)
                << QString::fromUtf16(row.before) << QString::fromUtf16(row.after);
    }
    void the_pane_holds_exactly_the_new_text()
    {
        QFETCH(QString, before);
        QFETCH(QString, after);
        ConvertedPane pane;
        pane.show_converted(stretches(before), "face");
        pane.show_converted(stretches(after), "face");
        QCOMPARE(content(pane), as_shown_whole(stretches(after)));
        QVERIFY(!pane.document()->isUndoAvailable());
        QCOMPARE(pane.face(), QStringLiteral("face"));
    }

    // Random texts over a small alphabet share long stretches in every arrangement.
    void random_texts_over_a_small_alphabet()
    {
        const QStringList alphabet = {"a", "b", " ", QStringLiteral("\u00A0"),
            QStringLiteral("\u0A15"), "\n", "\r", QString::fromUcs4(U"\U0001D11E")};
        QRandomGenerator random(20261224);
        ConvertedPane pane;
        QString previous;
        for (int round = 0; round < 2000; ++round) {
            ConvertedText text;
            const int pieces = random.bounded(4);
            for (int piece = 0; piece < pieces; ++piece) {
                QString stretch;
                for (int length = 1 + random.bounded(5); length > 0; --length)
                    stretch += alphabet[random.bounded(int(alphabet.size()))];
                text.append({stretch, random.bounded(2) == 0});
            }
            pane.show_converted(text, "face");
            QVERIFY2(content(pane) == as_shown_whole(text),
                qPrintable(QStringLiteral("after %1: %2").arg(previous, described(text))));
            previous = described(text);
        }
    }

    // What the user pasted in its own format is set again, as new text is.
    void a_pasted_format_is_replaced()
    {
        ConvertedPane pane;
        pane.show_converted(stretches("abc"), "face");
        QTextCursor bold(pane.document());
        bold.setPosition(1);
        bold.setPosition(2, QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setFontWeight(QFont::Bold);
        bold.mergeCharFormat(format);
        pane.show_converted(stretches("abc"), "face");
        QCOMPARE(content(pane), as_shown_whole(stretches("abc")));
        QTextCursor middle(pane.document());
        middle.setPosition(2);
        QCOMPARE(middle.charFormat().fontWeight(), int(QFont::Normal));
    }

    // Each setting of the font or the style sheet costs a layout of the whole pane.
    void the_target_font_is_set_only_when_it_changes()
    {
        WindowProbe w;
        int restyled = 0;
        struct Counter : QObject
        {
            int& count;
            explicit Counter(int& c)
                : count(c)
            { }
            bool eventFilter(QObject*, QEvent* event) override
            {
                count
                    += event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange;
                return false;
            }
        } counter(restyled);
        w.dropdown->setCurrentText("Anmol Lipi");
        w.target->installEventFilter(&counter);
        w.source->setPlainText(QStringLiteral("\u0A15"));
        w.app.update_conversion();
        w.source->setPlainText(QStringLiteral("\u0A15\u0A16"));
        w.app.update_conversion();
        QCOMPARE(restyled, 0);
        QCOMPARE(w.target->toPlainText(), QStringLiteral("kK"));
        w.dropdown->setCurrentText("Asees");
        QVERIFY(restyled > 0);
        QVERIFY(w.target->styleSheet().contains("Asees"));
    }

    void the_pane_takes_no_edits_data()
    {
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<QString>("typed");
        // clang-format off
        QTest::newRow("typing")    << QKeySequence()                            << "xyz";
        QTest::newRow("backspace") << QKeySequence(Qt::Key_Backspace)           << "";
        QTest::newRow("delete")    << QKeySequence(Qt::Key_Delete)              << "";
        QTest::newRow("return")    << QKeySequence(Qt::Key_Return)              << "";
        QTest::newRow("paste")     << QKeySequence(QKeySequence::Paste)         << "";
        QTest::newRow("cut")       << QKeySequence(QKeySequence::Cut)           << "";
        QTest::newRow("undo")      << QKeySequence(QKeySequence::Undo)          << "";
        // clang-format on
    }
    // Each conversion replaces the pane's text, so it takes none from the user.
    void the_pane_takes_no_edits()
    {
        QFETCH(QKeySequence, key);
        QFETCH(QString, typed);
        WindowProbe w;
        w.dropdown->setCurrentText("Anmol Lipi");
        w.source->setPlainText(QStringLiteral("\u0A15\u0A3F\u0A24\u0A3E\u0A2C"));
        w.app.update_conversion();
        const QString converted = w.target->toPlainText();
        QGuiApplication::clipboard()->setText(QStringLiteral("on the clipboard"));
        w.target->setFocus();
        w.target->selectAll();
        if (key.isEmpty())
            QTest::keyClicks(w.target, typed);
        else
            QTest::keySequence(w.target, key);
        QCOMPARE(w.target->toPlainText(), converted);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("on the clipboard"));
        QVERIFY(w.target->isReadOnly());
    }

    void the_context_menu_only_copies_and_selects()
    {
        WindowProbe w;
        w.source->setPlainText(QStringLiteral("\u0A15\u0A16"));
        w.app.update_conversion();
        w.target->selectAll();
        const std::unique_ptr<QMenu> menu(w.target->createStandardContextMenu());
        QStringList offered;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                offered << action->text().section('\t', 0, 0).remove('&');
        }
        QCOMPARE(offered, QStringList({"Copy", "Select All"}));
    }

    // The keyboard selects as the mouse does, and Ctrl+C copies both flavours.
    void keyboard_selection_and_ctrl_c_copy()
    {
        WindowProbe w;
        w.dropdown->setCurrentText("Anmol Lipi");
        w.source->setPlainText(QStringLiteral("\u0A15\u0A3F\u0A24\u0A3E\u0A2C \u0A18\u0A30"));
        w.app.update_conversion();
        const QString converted = w.target->toPlainText();
        w.target->setFocus();
        QTest::keyClick(w.target, Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(w.target, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keySequence(w.target, QKeySequence::Copy);
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(copied->text(), converted.left(3));
        QCOMPARE(copied->html(),
            "<span style=\"font-family:'AnmolLipi'; font-size:14pt;\">" + converted.left(3)
                + "</span>");
    }

    void the_scroll_position_stays_when_the_end_changes()
    {
        ConvertedPane pane;
        pane.resize(200, 100);
        QString text;
        for (int i = 0; i < 400; ++i)
            text += QStringLiteral("word ");
        pane.show_converted({{text, true}}, "face");
        pane.show();
        pane.verticalScrollBar()->setValue(pane.verticalScrollBar()->maximum() / 2);
        const int scrolled = pane.verticalScrollBar()->value();
        QVERIFY(scrolled > 0);
        pane.show_converted({{text + "more", true}}, "face");
        QCOMPARE(pane.verticalScrollBar()->value(), scrolled);
    }

    // Satluj has no code for U+0A41 and U+0A71: they stay as typed, and the face would draw
    // something else, so they are marked with the letter they sit on. Copies are unchanged.
    void what_the_target_has_no_code_for_is_marked()
    {
        ConvertedPane pane;
        const ConvertedText converted = stretches(QStringLiteral("êੁੱåð |[Kaur]| ਉa"));
        pane.show_converted(converted, "face", U"\u0A41\u0A71\u0A09");
        QCOMPARE(marked(pane), "êੁੱ" + QString(8, ' ') + "ਉ ");
        QCOMPARE(described(pane.converted()), described(converted));
        // The same text with nothing lacking (another target) loses the marks.
        pane.show_converted(converted, "face");
        QCOMPARE(marked(pane), QString(13, ' '));
        pane.show_converted(converted, "face", U"\u0A09");
        QCOMPARE(marked(pane), QString(11, ' ') + "ਉ ");
    }

    // A letter with English names has a stretch in the Latin face every few words: its layout
    // must follow the whole edit once, not each stretch (minutes for a long letter).
    void a_text_of_many_stretches_is_one_change()
    {
        ConvertedPane pane;
        pane.show();
        QString pieces = QStringLiteral("ਕਿਤਾਬ |");
        for (int i = 0; i < 200; ++i)
            pieces += QStringLiteral("[Harpreet Kaur]| ਘਰ\nਕਿਤਾਬ |");
        int insertions = 0;
        connect(pane.document(), &QTextDocument::contentsChange, this,
            [&insertions](int, int, int added) { insertions += added > 0 ? 1 : 0; });
        pane.show_converted(stretches(pieces), "face");
        QCOMPARE(described(pane.converted()), described(stretches(pieces)));
        QCOMPARE(insertions, 1);
    }

    // A long text in place of all there was is laid out as far as it is seen, the rest when the
    // window is idle: the converted text shows at once, not after all of it is laid out.
    void a_whole_new_text_is_laid_out_from_what_is_seen()
    {
        if (QSysInfo::productType() == QLatin1String("windows"))
            QSKIP("under Wine Qt lays the whole new text out at once (cause not yet known)");
        ConvertedPane pane;
        // As in the window: a scroll bar that came with the text would have it all laid out anew.
        pane.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        pane.resize(400, 300);
        pane.show();
        QStringList lines;
        for (int i = 0; i < 2000; ++i)
            lines += QStringLiteral("ਕਿਤਾਬ ਘਰ ਵਿੱਚ ਹੈ।");
        const QString text = lines.join('\n');
        for (const QString& shown : {QString(), QStringLiteral("ਘਰ")}) {
            pane.show_converted({{shown, true}}, "face");
            QCoreApplication::processEvents();
            pane.show_converted({{text, true}}, "face");
            QCOMPARE(pane.document()->lastBlock().layout()->lineCount(), 0);
            QTRY_VERIFY(pane.document()->lastBlock().layout()->lineCount() > 0);
            QCOMPARE(pane.toPlainText(), text);
        }
    }
};

QTEST_MAIN(TestConvertedPane)
#include "tst_converted_pane.moc"

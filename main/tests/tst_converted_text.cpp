// SPDX-License-Identifier: GPL-3.0-or-later
// Mixed Punjabi and English in a legacy target: the English kept as typed and in a Latin face, in
// the pane, on both clipboard flavours and in Word; text without English exactly as before; and
// every code of every target's table through the window, none lost.
#include "converted_text.h"
#include "target_fonts.h"
#include "window_probe.h"
#include "word_runs.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QtTest>
#include <punjabi_font_converter.h>
#include <registry.h>
#include <sanitize.h>
#include <target_labels.h>

using namespace tolmerin;

namespace {

struct Target
{
    const char* label;
    const char* encoding;
    const char* face;
};

// clang-format off
constexpr Target kLegacyTargets[] = {
    {"Asees",      "Asees",       "Asees"},
    {"Anmol Lipi", "AnmolLipi",   "AnmolLipi"},
    {"Joy",        "Joy",         "Joy"},
    {"Gurbani",    "GurbaniLipi", "GurbaniLipi"},
    {"Satluj",     "Satluj",      "Satluj"},
};

// Targets that the engine has no table for: their text stays Unicode.
constexpr const char* kTargetsWithoutTable[] = {"AmritLipi", "Amar Lipi"};
// clang-format on

const QString kOffice = QStringLiteral("Office \u0A26\u0A2B\u0A3C\u0A24\u0A30");

QString engine(const QString& text, const char* to)
{
    return QString::fromStdU32String(
        PunjabiFontConverter().convert_font(text.toStdU32String(), "AnmolUni", to));
}

// The span of Copy Converted for text in face.
QString span(const QString& face, QString text)
{
    text.replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
    return "<span style=\"font-family:'" + face + "'; font-size:14pt;\">" + text + "</span>";
}

// The window's converted text exported to Word, its runs read back as "face|text".
QStringList exported_runs(WindowProbe& w)
{
    const QTemporaryDir dir;
    const QString path = dir.filePath("out.docx");
    w.dialogs->save_answer = path;
    w.click("export");
    return faces_and_texts(word_runs_in_file(path));
}

struct Window : WindowProbe
{
    Window(const char* label, const QString& typed)
    {
        dropdown->setCurrentText(QString::fromUtf8(label));
        source->setPlainText(typed);
        app.update_conversion();
    }
};

// The pane's characters with their font family, one "family|text" a stretch of the same family.
QStringList pane_families(QTextEdit* pane)
{
    QStringList stretches;
    for (QTextBlock block = pane->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QStringList families = fragment.charFormat().fontFamilies().toStringList();
            const QString family = families.isEmpty() ? pane->font().family() : families.first();
            stretches << family + "|" + fragment.text();
        }
    }
    return stretches;
}

} // namespace

class TestConvertedText : public QObject
{
    Q_OBJECT

private slots:
    void english_is_kept_as_typed_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("face");
        for (const Target& target : kLegacyTargets)
            QTest::addRow("%s", target.label) << target.label << target.encoding << target.face;
    }
    void english_is_kept_as_typed()
    {
        QFETCH(QString, label);
        QFETCH(QString, encoding);
        QFETCH(QString, face);
        Window w(label.toUtf8(), kOffice);
        const QString gurmukhi = engine(kOffice.mid(6), encoding.toLatin1());
        const QString arial = QString::fromLatin1(LATIN_FACE);
        QCOMPARE(w.target->toPlainText(), "Office" + gurmukhi);
        QCOMPARE(pane_families(w.target),
            QStringList({arial + "|Office", w.target->font().family() + "|" + gurmukhi}));

        w.click("copyR");
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(copied->text(), "Office" + gurmukhi);
        QCOMPARE(copied->html(), span(arial, "Office") + span(face, gurmukhi));

        w.click("verify");
        QCOMPARE(w.status->text(), QStringLiteral("\u2705 Round-trip match!"));

        QCOMPARE(exported_runs(w), QStringList({arial + "|Office", face + "|" + gurmukhi}));
    }

    void text_without_english_is_converted_whole_data() { english_is_kept_as_typed_data(); }
    void text_without_english_is_converted_whole()
    {
        QFETCH(QString, label);
        QFETCH(QString, encoding);
        QFETCH(QString, face);
        // Digits, a colon, a comma and dandas, all between Gurmukhi words.
        const QString source = QStringLiteral(
            "\u0A38\u0A3E\u0A32 2024: \u0A15\u0A3F\u0A24\u0A3E\u0A2C, \u0A18\u0A30\u0964 "
            "\u0A67\u0A68\u0965");
        Window w(label.toUtf8(), source);
        const QString whole = engine(source, encoding.toLatin1());
        w.click("copyR");
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(copied->text(), whole);
        QCOMPARE(copied->html(), span(face, whole));
        QCOMPARE(exported_runs(w), QStringList({face + "|" + whole}));
    }

    // Joy writes the Gurmukhi zero as U+00A0, which a plain-text copy of the pane makes a space.
    void every_code_of_every_table_arrives_whole_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("encoding");
        QTest::addColumn<QString>("face");
        for (const Target& target : kLegacyTargets) {
            if (find_font_config(target.encoding) != nullptr)
                QTest::addRow("%s", target.label) << target.label << target.encoding << target.face;
        }
        QTest::newRow("Gurmukhi (Unicode)") << "Gurmukhi (Unicode)"
                                            << "Unicode"
                                            << "Raavi";
    }
    void every_code_of_every_table_arrives_whole()
    {
        QFETCH(QString, label);
        QFETCH(QString, encoding);
        QFETCH(QString, face);
        const CodeArray& unicode = find_font_config(kUnicodeEncoding)->characterCodes;
        const bool unicode_target = encoding == QLatin1String(NO_CONVERSION);
        const CodeArray& target
            = find_font_config(unicode_target ? kUnicodeEncoding : encoding.toStdString())
                  ->characterCodes;
        QString source;
        for (std::size_t slot = 0; slot < unicode.length; ++slot) {
            if (unicode.has_code(slot) && slot < target.length && target.has_code(slot))
                source += QString::fromStdU32String(std::u32string(1, unicode.code(slot))) + " ";
        }
        Window w(label.toUtf8(), source);
        const QString cleaned = sanitize_unicode(source);
        const QString expected = unicode_target ? cleaned : engine(cleaned, encoding.toLatin1());
        QCOMPARE(w.target->document()->toRawText(), expected);
        w.click("copyR");
        QCOMPARE(QGuiApplication::clipboard()->mimeData()->text(), expected);
        QCOMPARE(exported_runs(w), QStringList({face + "|" + expected}));
    }

    void a_target_without_table_is_shown_and_copied_as_unicode_data()
    {
        QTest::addColumn<QString>("label");
        for (const char* label : kTargetsWithoutTable)
            QTest::addRow("%s", label) << label;
    }
    // English and all: the text is one stretch in the Unicode face, as for a Unicode label.
    void a_target_without_table_is_shown_and_copied_as_unicode()
    {
        QFETCH(QString, label);
        Window w(label.toUtf8(), kOffice);
        QCOMPARE(w.status->text(),
            QStringLiteral("\u26A0 %1 has no conversion table: the text is shown as it is")
                .arg(label));
        const QString unicode_face = _first_family(family_for_label(unicode_label()));
        QCOMPARE(w.target->toPlainText(), kOffice);
        QCOMPARE(w.target->font().family(), resolve_target_font(unicode_label()).family);
        QCOMPARE(pane_families(w.target), QStringList({w.target->font().family() + "|" + kOffice}));

        w.click("copyR");
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(copied->text(), kOffice);
        QCOMPARE(copied->html(), span(unicode_face, kOffice));
        QCOMPARE(exported_runs(w), QStringList({unicode_face + "|" + kOffice}));
    }

    void ctrl_c_in_the_target_pane_copies_both_flavours()
    {
        Window w(
            "Anmol Lipi", QStringLiteral("\u0A18\u0A30 Office \u0A26\u0A2B\u0A3C\u0A24\u0A30"));
        QTextCursor selection = w.target->textCursor();
        selection.setPosition(1);
        selection.setPosition(w.target->toPlainText().size() - 2, QTextCursor::KeepAnchor);
        w.target->setTextCursor(selection);
        QTest::keyClick(w.target, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        const QString latin = QString::fromLatin1(LATIN_FACE);
        const QString expected_text = w.target->toPlainText().mid(1).chopped(2);
        QCOMPARE(copied->text(), expected_text);
        QCOMPARE(copied->html(),
            span("AnmolLipi", expected_text.section("Office", 0, 0)) + span(latin, "Office")
                + span("AnmolLipi", expected_text.section("Office", 1)));
    }
};

QTEST_MAIN(TestConvertedText)
#include "tst_converted_text.moc"

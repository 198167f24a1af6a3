// SPDX-License-Identifier: GPL-3.0-or-later
// Verify, Show Diff, Clear, the two copies and Export to Word, as the window runs them.
#include "round_trip.h"
#include "window_probe.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>
#include <docx_reader.h>
#include <punjabi_font_converter.h>
#include <sanitize.h>

using namespace tolmerin;

namespace {

struct Window : WindowProbe
{
    explicit Window(const QString& save_answer = QString()) { dialogs->save_answer = save_answer; }
};

const QString kProse = QStringLiteral(
    "\u0A2A\u0A70\u0A1C\u0A3E\u0A2C\u0A40 \u0A2D\u0A3E\u0A36\u0A3E "
    "\u0A17\u0A41\u0A30\u0A2E\u0A41\u0A16\u0A40 "
    "\u0A32\u0A3F\u0A2A\u0A40 \u0A35\u0A3F\u0A71\u0A1A \u0A32\u0A3F\u0A16\u0A40 "
    "\u0A1C\u0A3E\u0A02\u0A26\u0A40 "
    "\u0A39\u0A48\u0964 \u0A2A\u0A4D\u0A30\u0A3F\u0A25\u0A35\u0A40 \u0A2B\u0A3C\u0A38\u0A32");

// Where Export saves the dialog's answer: a bare name gets ".docx".
QString saved_as(const QString& answer)
{
    return QFileInfo(answer).suffix().isEmpty() ? answer + ".docx" : answer;
}

} // namespace

class TestTextActions : public QObject
{
    Q_OBJECT

private slots:
    void verify_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("status");
        const QString match = QStringLiteral("\u2705 Round-trip match!");
        const QString mismatch = QStringLiteral("\u26A0\uFE0F Round-trip mismatch!");
        for (const char* label : {"Asees", "Anmol Lipi", "Joy", "Gurbani"})
            QTest::addRow("match:%s", label) << label << kProse << match;
        // Satluj has no code for U+0A41 or U+0A71: they came back only because they never left.
        QTest::newRow("mismatch:Satluj-lacks-signs") << "Satluj" << kProse << mismatch;
        QTest::newRow("match:Satluj") << "Satluj" << QStringLiteral("ਕਿਤਾਬ ਘਰ") << match;
        // Satluj writes Gurmukhi digits as ASCII digits: they come back as ASCII.
        QTest::newRow("mismatch:Satluj-digits")
            << "Satluj" << QStringLiteral("\u0A67\u0A68 \u0A15") << mismatch;
        // Digits and punctuation lie outside the compared block.
        QTest::newRow("match:outside-block-ignored")
            << "Anmol Lipi" << QStringLiteral("\u0A15 12, 3!") << match;
        // Not registered: nothing was converted, so a match would claim too much.
        for (const char* label : {"AmritLipi", "Amar Lipi"}) {
            const QString cannot = QStringLiteral("\u26A0\uFE0F %1 has no conversion table: the "
                                                  "round trip cannot be checked")
                                       .arg(label);
            QTest::addRow("cannot-check:%s-sihari", label)
                << label << QStringLiteral("\u0A15\u0A3F\u0A24\u0A3E\u0A2C") << cannot;
            QTest::addRow("cannot-check:%s-prose", label) << label << kProse << cannot;
        }
        const QString nothing
            = QStringLiteral("\u26A0\uFE0F Nothing to verify: the source pane is empty");
        QTest::newRow("nothing:empty-Asees") << "Asees" << QString() << nothing;
        QTest::newRow("nothing:blank-Asees") << "Asees"
                                             << " \n\t " << nothing;
        QTest::newRow("nothing:blank-Gurmukhi (Unicode)") << "Gurmukhi (Unicode)"
                                                          << " " << nothing;
        QTest::newRow("nothing:blank-AmritLipi") << "AmritLipi"
                                                 << "\n"
                                                 << nothing;
    }
    void verify()
    {
        QFETCH(QString, label);
        QFETCH(QString, source);
        QFETCH(QString, status);
        for (const char* button : {"verify", "diff"}) {
            Window w;
            w.dropdown->setCurrentText(label);
            w.source->setPlainText(source);
            w.app.set_status("before");
            w.click(button);
            QCOMPARE(w.status->text(), status);
            QCOMPARE(w.app.findChild<QPushButton*>(button)->styleSheet(),
                QStringLiteral(" background-color: #ffd966;"));
        }
    }

    void verify_is_silent_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("source");
        QTest::newRow("Gurmukhi (Unicode)") << "Gurmukhi (Unicode)" << kProse;
        QTest::newRow("Raavi (Unicode)") << "Raavi (Unicode)" << kProse;
    }
    void verify_is_silent()
    {
        QFETCH(QString, label);
        QFETCH(QString, source);
        Window w;
        w.dropdown->setCurrentText(label);
        w.source->setPlainText(source);
        w.app.set_status("before");
        w.click("verify");
        w.click("diff");
        QCOMPARE(w.status->text(), QStringLiteral("before"));
    }

    void back_conversion_uses_the_target_own_encoding()
    {
        const PunjabiFontConverter converter;
        for (const char* target :
            {"Asees", "Joy", "GurbaniLipi", "AnmolLipi", "AmritLipi", "AmarLipi"})
            QVERIFY2(round_trip_matches(converter, sanitize_unicode(kProse), target), target);
    }

    // The font status is shown only when it changes, so it does not hide "Cleared".
    void clear_reports_and_the_unchanged_font_status_keeps_quiet()
    {
        Window w;
        w.dropdown->setCurrentText("Asees");
        w.source->setPlainText(kProse);
        QSignalSpy conversions(&w.app, &App::conversion_updated);
        QVERIFY(conversions.wait(1000));
        w.click("clear");
        QVERIFY(w.source->toPlainText().isEmpty());
        QVERIFY(w.target->toPlainText().isEmpty());
        QCOMPARE(w.status->text(), QStringLiteral("\U0001F5D1\uFE0F Cleared"));
        QCOMPARE(w.app.findChild<QPushButton*>("clear")->styleSheet(),
            QStringLiteral(" background-color: #fab1a0;"));
        QVERIFY(conversions.wait(1000));
        QCOMPARE(w.status->text(), QStringLiteral("\U0001F5D1\uFE0F Cleared"));
    }

    void clear_is_one_undoable_step()
    {
        Window w;
        w.source->setPlainText(kProse);
        w.source->insertPlainText(QStringLiteral(" \u0A15"));
        const QString typed = w.source->toPlainText();
        w.click("clear");
        QVERIFY(w.source->toPlainText().isEmpty());
        QTest::keyClick(w.source, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(w.source->toPlainText(), typed);
    }

    void rich_paste_arrives_as_plain_text()
    {
        Window w;
        auto* mime = new QMimeData;
        mime->setHtml("<h1 style=\"color:red; font-size:28pt; background:yellow\">\u0A18\u0A30</h1>"
                      "<table><tr><td>Office</td></tr></table>");
        mime->setText(QStringLiteral("\u0A18\u0A30\nOffice"));
        QGuiApplication::clipboard()->setMimeData(mime);
        w.source->paste();
        QCOMPARE(w.source->toPlainText(), QStringLiteral("\u0A18\u0A30\nOffice"));
        const QString html = w.source->toHtml();
        QVERIFY2(!html.contains("28pt") && !html.contains("<table") && !html.contains("#ff0000"),
            qPrintable(html));
    }

    void export_adds_the_extension_to_a_bare_name_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("saved");
        QTest::newRow("bare") << "chithi"
                              << "chithi.docx";
        QTest::newRow("with-docx") << "chithi.docx"
                                   << "chithi.docx";
        QTest::newRow("other-extension") << "chithi.v2"
                                         << "chithi.v2";
        QTest::newRow("gurmukhi") << QStringLiteral("ਚਿੱਠੀ") << QStringLiteral("ਚਿੱਠੀ.docx");
    }
    void export_adds_the_extension_to_a_bare_name()
    {
        QFETCH(QString, answer);
        QFETCH(QString, saved);
        const QTemporaryDir dir;
        Window w(dir.filePath(answer));
        w.target->setPlainText("ikqwb");
        w.click("export");
        QVERIFY(QFileInfo::exists(dir.filePath(saved)));
        QCOMPARE(w.status->text(), QStringLiteral("\U0001F4BE Saved: ") + saved);
        w.click("export");
        QCOMPARE(w.dialogs->asked.last().section('|', 1, 1), dir.filePath("punjabi_text.docx"));
    }

    void copy_source_puts_the_raw_text_as_plain_text()
    {
        Window w;
        w.source->setPlainText(QStringLiteral("  \u0A15\t\n\n\u0A16  "));
        w.app.set_status("before");
        w.click("copyL");
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(copied->text(), QStringLiteral("  \u0A15\t\n\n\u0A16  "));
        QVERIFY(!copied->hasHtml());
        QCOMPARE(w.status->text(), QStringLiteral("before"));
        QCOMPARE(w.app.findChild<QPushButton*>("copyL")->styleSheet(),
            QStringLiteral(" background-color: #a29bfe;"));
    }

    // A letter's paragraphs stay apart in the converted pane, both copies, Verify and Export.
    void paragraphs_are_kept_everywhere()
    {
        const QTemporaryDir dir;
        Window w(dir.filePath("letter.docx"));
        w.dropdown->setCurrentText("Anmol Lipi");
        QSignalSpy conversions(&w.app, &App::conversion_updated);
        w.source->setPlainText(
            QStringLiteral("ਸ੍ਰੀਮਾਨ  ਜੀ,\r\n\r\n\r\nਤੁਹਾਡੀ ਚਿੱਠੀ ਮਿਲੀ।\nਧੰਨਵਾਦ Office"));
        QVERIFY(conversions.wait(1000));
        const QString lines = QStringLiteral("sRImwn jI,\n\nquhwfI ic~TI imlI[\nDMnvwd ");
        QCOMPARE(w.target->toPlainText(), lines + "Office");
        w.click("copyR");
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(copied->text(), lines + "Office");
        QVERIFY2(copied->html().contains("jI,<br><br>quhwfI ic~TI imlI[<br>DMnvwd "),
            qPrintable(copied->html()));
        w.click("verify");
        QCOMPARE(w.status->text(), QStringLiteral("\u2705 Round-trip match!"));
        w.click("export");
        // Read back by the fonts it was written in.
        QCOMPARE(read_docx_paragraphs(dir.filePath("letter.docx")),
            (QStringList {QStringLiteral("ਸ੍ਰੀਮਾਨ ਜੀ,"), "", QStringLiteral("ਤੁਹਾਡੀ ਚਿੱਠੀ ਮਿਲੀ।"),
                QStringLiteral("ਧੰਨਵਾਦ Office")}));
    }

    void copy_converted_names_the_face_in_html()
    {
        Window w;
        w.dropdown->setCurrentText("Asees");
        w.target->setPlainText("a<b>&c\nd");
        w.click("copyR");
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(copied->html(),
            QStringLiteral("<span style=\"font-family:'Asees'; "
                           "font-size:14pt;\">a&lt;b&gt;&amp;c<br>d</span>"));
        QCOMPARE(copied->text(), QStringLiteral("a<b>&c\nd"));
        QCOMPARE(w.status->text(), QStringLiteral("\U0001F4CB Copied with font formatting."));
        QCOMPARE(w.app.findChild<QPushButton*>("copyR")->styleSheet(),
            QStringLiteral(" background-color: #a29bfe;"));
    }

    void a_copy_of_nothing_keeps_the_clipboard_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("pane");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("copyR:empty")  << "copyR" << "target" << "";
        QTest::newRow("copyR:blank")  << "copyR" << "target" << " \n\t";
        QTest::newRow("copyL:empty")  << "copyL" << "source" << "";
        QTest::newRow("copyL:blank")  << "copyL" << "source" << "  \n\n ";
        // clang-format on
    }
    void a_copy_of_nothing_keeps_the_clipboard()
    {
        QFETCH(QString, button);
        QFETCH(QString, pane);
        QFETCH(QString, text);
        Window w;
        w.dropdown->setCurrentText("Asees");
        qobject_cast<QTextEdit*>(w.control(pane))->setPlainText(text);
        auto* before = new QMimeData;
        before->setHtml(QStringLiteral("<b>kept</b>"));
        before->setText(QStringLiteral("kept"));
        QGuiApplication::clipboard()->setMimeData(before);
        w.click(button.toLatin1());
        const QMimeData* after = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(after->text(), QStringLiteral("kept"));
        QCOMPARE(after->html(), QStringLiteral("<b>kept</b>"));
        QCOMPARE(
            w.status->text(), QStringLiteral("\u26A0\uFE0F Nothing to copy: the pane is empty"));
    }

    void export_of_a_blank_target_asks_nothing()
    {
        Window w("/tmp/never.docx");
        w.target->setPlainText(" \n\t");
        w.app.set_status("before");
        w.click("export");
        QVERIFY(w.dialogs->asked.isEmpty());
        QCOMPARE(w.status->text(), QStringLiteral("before"));
    }

    void export_cancelled_changes_nothing()
    {
        Window w {QString()};
        w.target->setPlainText("ikqwb");
        w.app.set_status("before");
        w.click("export");
        QCOMPARE(w.dialogs->asked,
            QStringList {"Save Word Document|punjabi_text.docx|Word Documents (*.docx)"});
        QCOMPARE(w.status->text(), QStringLiteral("before"));
        QVERIFY(w.dialogs->errors.isEmpty());
    }

    void export_saves_and_reports_the_file_name()
    {
        const QTemporaryDir dir;
        const QString path = dir.filePath("out.docx");
        Window w(path);
        w.target->setPlainText("ikqwb");
        w.click("export");
        QCOMPARE(w.status->text(), QStringLiteral("\U0001F4BE Saved: out.docx"));
        QVERIFY(QFileInfo(path).size() > 0);
        QVERIFY(w.dialogs->errors.isEmpty());
        QCOMPARE(w.app.findChild<QPushButton*>("export")->styleSheet(),
            QStringLiteral(" background-color: #ffd966;"));
    }

    void failed_export_shows_the_error_and_keeps_the_existing_file_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("missing-folder") << "/nonexistent-folder/punjabi_text.docx";
        // An existing file in a folder that nobody, root included, can create files in.
        QTest::newRow("existing-file-unwritable-folder") << "/proc/version";
    }
    void failed_export_shows_the_error_and_keeps_the_existing_file()
    {
        QFETCH(QString, path);
        QFile existing(path);
        const QByteArray before
            = existing.open(QIODevice::ReadOnly) ? existing.readAll() : QByteArray();
        existing.close();
        Window w(path);
        w.target->setPlainText("ikqwb");
        w.app.set_status("before");
        w.click("export");
        QCOMPARE(w.dialogs->errors.size(), 1);
        QVERIFY2(w.dialogs->errors[0].startsWith(
                     "Export Error|Failed to save document:\n" + saved_as(path) + ": "),
            qPrintable(w.dialogs->errors[0]));
        QCOMPARE(w.status->text(), QStringLiteral("before"));
        if (existing.open(QIODevice::ReadOnly))
            QCOMPARE(existing.readAll(), before);
    }
};

QTEST_MAIN(TestTextActions)
#include "tst_text_actions.moc"

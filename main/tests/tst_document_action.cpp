// SPDX-License-Identifier: GPL-3.0-or-later
// Convert Document from the window's File menu: the dialogs it asks, the file it writes, the
// report it shows, and its errors.
#include "window_probe.h"

#include <QMenuBar>
#include <QTemporaryDir>
#include <docx_reader.h>

using namespace tolmerin;

namespace {

QString fixture(const char* name)
{
    return QDir(qEnvironmentVariable("TOLMERIN_DOCX_FIXTURES")).filePath(QLatin1String(name));
}

QAction* file_action(App& app, const QString& text)
{
    for (QAction* action : app.findChild<QMenuBar*>()->actions().first()->menu()->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Converts through the File menu and waits for the conversion, which runs on a worker.
void convert(WindowProbe& window)
{
    file_action(window.app, QStringLiteral("Convert &Document\u2026"))->trigger();
    QVERIFY(QTest::qWaitFor([&] { return !window.app.is_busy(); }, 60000));
}

} // namespace

class TestDocumentAction : public QObject
{
    Q_OBJECT

private slots:
    void the_file_menu_holds_the_file_actions_with_their_shortcuts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::newRow("upload") << QStringLiteral("&Upload (PDF/DOCX/Image)\u2026")
                                << QKeySequence(QKeySequence::Open);
        QTest::newRow("convert") << QStringLiteral("Convert &Document\u2026") << QKeySequence();
        QTest::newRow("export") << QStringLiteral("&Export to Word\u2026")
                                << QKeySequence(QKeySequence::Save);
        QTest::newRow("quit") << QStringLiteral("&Quit") << QKeySequence(QKeySequence::Quit);
    }
    void the_file_menu_holds_the_file_actions_with_their_shortcuts()
    {
        QFETCH(QString, text);
        QFETCH(QKeySequence, shortcut);
        WindowProbe window;
        QAction* action = file_action(window.app, text);
        QVERIFY(action != nullptr);
        QCOMPARE(action->shortcut(), shortcut);
    }

    void converts_into_the_dropdowns_encoding_and_reports_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("Gurmukhi (Unicode)") << "Gurmukhi (Unicode)";
        QTest::newRow("Raavi (Unicode)") << "Raavi (Unicode)";
    }
    // The report names the target as the dropdown does; the file, by the engine's encoding.
    void converts_into_the_dropdowns_encoding_and_reports()
    {
        QFETCH(QString, label);
        QTemporaryDir dir;
        QVERIFY(QFile::copy(fixture("legacy.docx"), dir.filePath("letter.docx")));
        WindowProbe window;
        window.dropdown->setCurrentText(label);
        window.dialogs->open_answer = dir.filePath("letter.docx");
        window.dialogs->save_answer = dir.filePath("unicode letter"); // no suffix given
        convert(window);

        QVERIFY2(window.dialogs->errors.isEmpty(), qPrintable(window.dialogs->errors.join('\n')));
        QCOMPARE(window.dialogs->asked.value(1),
            "Save Converted Document|" + dir.filePath("letter-AnmolUni.docx") + "|Word (*.docx)");
        QCOMPARE(window.status->text(), QStringLiteral("\U0001F4BE Saved: unicode letter.docx"));
        const QString report = window.dialogs->notes.value(0);
        QVERIFY2(report.startsWith("Convert Document|letter.docx converted into " + label
                     + " as unicode letter.docx:\n\nconverted 6 runs set in AnmolLipi\n"),
            qPrintable(report));
        QCOMPARE(read_docx_paragraphs(dir.filePath("unicode letter.docx")).value(5),
            QStringLiteral("ਕਿਤਾਬ Book"));
    }

    void a_legacy_target_proposes_its_name_and_sets_its_face()
    {
        QTemporaryDir dir;
        WindowProbe window;
        window.dropdown->setCurrentText("Anmol Lipi");
        window.dialogs->open_answer = fixture("unicode.docx");
        window.dialogs->save_answer = dir.filePath("anmol.docx");
        convert(window);
        QVERIFY(window.dialogs->asked.value(1).contains("unicode-AnmolLipi.docx"));
        // Read back by its fonts, the AnmolLipi document is the Unicode one again.
        QCOMPARE(read_docx_paragraphs(dir.filePath("anmol.docx")).value(0),
            QStringLiteral("Office \u0A26\u0A5E\u0A24\u0A30"));
    }

    void failures_are_shown_and_nothing_is_written_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no-zip") << "Asees" << fixture("not-a-zip.docx")
                                << "Conversion Error|Failed to convert document:\nnot a Word "
                                   "document (the file is no zip archive)";
        QTest::newRow("no-table") << "AmritLipi" << fixture("legacy.docx")
                                  << "Convert Document|\"AmritLipi\" has no conversion table";
    }
    void failures_are_shown_and_nothing_is_written()
    {
        QFETCH(QString, label);
        QFETCH(QString, source);
        QFETCH(QString, shown);
        QTemporaryDir dir;
        WindowProbe window;
        window.dropdown->setCurrentText(label);
        window.dialogs->open_answer = source;
        window.dialogs->save_answer = dir.filePath("out.docx");
        window.status->setText("Ready");
        convert(window);
        const QStringList shown_boxes = window.dialogs->errors + window.dialogs->warnings;
        QVERIFY2(shown_boxes.value(0).startsWith(shown), qPrintable(shown_boxes.join('\n')));
        QVERIFY(!QFile::exists(dir.filePath("out.docx")));
        QCOMPARE(window.status->text(), QStringLiteral("Ready"));
    }

    void the_conversion_runs_off_the_gui_thread_and_refuses_a_second_job()
    {
        QTemporaryDir dir;
        WindowProbe window;
        window.dialogs->open_answer = fixture("legacy.docx");
        window.dialogs->save_answer = dir.filePath("out.docx");
        file_action(window.app, QStringLiteral("Convert &Document\u2026"))->trigger();
        QVERIFY(window.app.is_busy());
        QCOMPARE(window.status->text(), QStringLiteral("Converting legacy.docx\u2026"));
        QVERIFY(!window.app.findChild<QWidget*>("readProgress")->isHidden());
        QVERIFY(window.button("cancelRead")->isHidden()); // a document is written whole or not
        window.click("upload");
        QCOMPARE(window.dialogs->warnings,
            QStringList {"Upload|Still converting legacy.docx. Wait for it to finish."});
        QVERIFY(QTest::qWaitFor([&] { return !window.app.is_busy(); }, 60000));
        QVERIFY(QFile::exists(dir.filePath("out.docx")));
        QCOMPARE(window.status->text(), QStringLiteral("\U0001F4BE Saved: out.docx"));
    }

    void a_cancelled_dialog_changes_nothing()
    {
        WindowProbe window;
        window.status->setText("Ready");
        convert(window);
        QCOMPARE(window.dialogs->asked.size(), 1);
        QCOMPARE(window.status->text(), QStringLiteral("Ready"));
    }
};

QTEST_MAIN(TestDocumentAction)
#include "tst_document_action.moc"

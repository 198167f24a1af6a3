// SPDX-License-Identifier: GPL-3.0-or-later
// Upload through the window, with the file dialog answered by the test.
#include "window_probe.h"

#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTextEdit>
#include <QtTest>

using namespace tolmerin;

namespace {

QString fixture(const QString& name)
{
    return qEnvironmentVariable("TOLMERIN_INTAKE_FIXTURES") + "/" + name;
}

struct Window : WindowProbe
{
    explicit Window(const QString& answer) { dialogs->open_answer = answer; }
    // Clicks Upload and waits for the read, which runs on a worker, to end.
    void upload()
    {
        click("upload");
        QVERIFY(QTest::qWaitFor([this] { return !app.is_busy(); }, 60000));
    }
};

const QString kTail = QStringLiteral("\u0A05\u0A70\u0A24\u0964");

} // namespace

class TestUpload : public QObject
{
    Q_OBJECT

private slots:
    void asks_for_a_file_and_inserts_its_clean_text_at_the_cursor()
    {
        Window w(fixture("word.docx"));
        w.source->setPlainText("A [old] B");
        QTextCursor cursor = w.source->textCursor();
        cursor.setPosition(2);
        cursor.setPosition(7, QTextCursor::KeepAnchor); // "[old]" selected
        w.source->setTextCursor(cursor);
        w.upload();
        QCOMPARE(w.dialogs->asked,
            QStringList {
                "Select File||All Supported (*.pdf *.docx *.doc *.odt *.rtf *.png *.jpg *.jpeg "
                "*.tif *.tiff *.txt);;PDF (*.pdf);;Word (*.docx);;Word 97 (*.doc);;"
                "OpenDocument (*.odt);;RTF (*.rtf);;Images (*.png *.jpg *.jpeg *.tif *.tiff);;"
                "Text (*.txt)"});
        const QString text = w.source->toPlainText();
        QVERIFY2(text.startsWith(QStringLiteral("A \u0A2A\u0A70\u0A1C\u0A3E\u0A2C\u0A40 ")),
            qPrintable(text));
        QVERIFY(text.endsWith(kTail + " B"));
        QCOMPARE(text.count('\n'), 6); // the document's seven paragraphs, a line each
        QCOMPARE(w.source->textCursor().position(), text.size() - 2);
        QCOMPARE(w.status->text(), QStringLiteral("\U0001F4C1 Loaded: word.docx"));
        QCOMPARE(w.app.findChild<QPushButton*>("upload")->styleSheet(),
            QStringLiteral(" background-color: #ffd966;"));
    }

    void a_failed_read_shows_the_box_and_changes_nothing_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("message");
        const QString unsupported = QStringLiteral(
            "Unsupported file type\nFiles that can be read: PDF (.pdf), Word (.docx), Word 97 "
            "(.doc), OpenDocument (.odt), RTF (.rtf), Images (.png, .jpg, .jpeg, .tif, .tiff), "
            "Text (.txt)");
        // clang-format off
        QTest::newRow("unsupported:wpd")   << "notes.txt" << "letter.wpd"  << unsupported;
        QTest::newRow("unsupported:gif")   << "page.png"  << "picture.gif" << unsupported;
        QTest::newRow("unsupported:none")  << "notes.txt" << "README"      << unsupported;
        // A readable kind that fails lists no kinds.
        QTest::newRow("no-zip")            << "not-a-zip.docx" << "not-a-zip.docx"
            << "not a Word document (the file is no zip archive): \"not-a-zip.docx\"";
        QTest::newRow("cut-short:png")     << "damaged.png" << "damaged.png"
            << "cannot read the image \"damaged.png\": the file is cut short";
        QTest::newRow("cut-short:jpeg")    << "damaged.jpg" << "damaged.jpg"
            << "cannot read the image \"damaged.jpg\": the file is cut short";
        // clang-format on
    }
    // The box names the file, and for a kind that is not read, the kinds that are.
    void a_failed_read_shows_the_box_and_changes_nothing()
    {
        QFETCH(QString, source);
        QFETCH(QString, file);
        QFETCH(QString, message);
        const QTemporaryDir dir;
        const QString path = dir.filePath(file);
        QVERIFY(QFile::copy(fixture(source), path));
        Window w(path);
        w.source->setPlainText("kept");
        w.upload();
        QCOMPARE(
            w.dialogs->errors, QStringList {"Read Error|Failed to read " + file + ":\n" + message});
        QCOMPARE(w.source->toPlainText(), QStringLiteral("kept"));
        QCOMPARE(w.status->text(), QStringLiteral("\u26A0\uFE0F Reading failed: ") + file);
    }

    // A name that the ANSI code page of Windows cannot hold, in a folder named so, loads as the
    // fixture does.
    void a_file_with_a_gurmukhi_name_is_loaded_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("copy");
        QTest::newRow("word") << "word.docx" << QStringLiteral("ਚਿੱਠੀ.docx");
        QTest::newRow("text-layer") << "unicode.pdf" << QStringLiteral("ਲੇਖ.pdf");
        QTest::newRow("image") << "page.png" << QStringLiteral("ਸਫਾ.png");
    }
    void a_file_with_a_gurmukhi_name_is_loaded()
    {
        QFETCH(QString, file);
        QFETCH(QString, copy);
        const QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ਪੰਜਾਬੀ ਲਿਖਤਾਂ")));
        const QString path = dir.filePath(QStringLiteral("ਪੰਜਾਬੀ ਲਿਖਤਾਂ/") + copy);
        QVERIFY(QFile::copy(fixture(file), path));
        Window original(fixture(file));
        original.upload();
        Window w(path);
        w.upload();
        QVERIFY(w.dialogs->errors.isEmpty());
        QVERIFY(!w.source->toPlainText().isEmpty());
        QCOMPARE(w.source->toPlainText(), original.source->toPlainText());
        QCOMPARE(w.status->text(), QStringLiteral("\U0001F4C1 Loaded: ") + copy);
    }

    void the_loaded_status_outlives_the_conversion()
    {
        Window w(fixture("word.docx"));
        QSignalSpy conversions(&w.app, &App::conversion_updated);
        w.upload();
        QVERIFY(conversions.wait(1000));
        QCOMPARE(w.status->text(), QStringLiteral("\U0001F4C1 Loaded: word.docx"));
    }

    void the_next_dialog_starts_in_the_folder_used_last()
    {
        Window w(fixture("blank.png"));
        w.upload();
        w.upload();
        QCOMPARE(w.dialogs->asked.size(), 2);
        QCOMPARE(
            w.dialogs->asked[1].section('|', 1, 1), QFileInfo(fixture("blank.png")).absolutePath());
    }

    void an_empty_result_inserts_nothing_but_reports_the_file()
    {
        Window w(fixture("blank.png"));
        w.source->setPlainText("kept");
        w.upload();
        QCOMPARE(w.source->toPlainText(), QStringLiteral("kept"));
        QCOMPARE(w.status->text(), QStringLiteral("\U0001F4C1 Loaded: blank.png"));
    }

    void cancelling_changes_nothing()
    {
        Window w {QString()};
        w.app.set_status("before");
        w.upload();
        QCOMPARE(w.status->text(), QStringLiteral("before"));
        QVERIFY(w.dialogs->errors.isEmpty());
    }
};

QTEST_MAIN(TestUpload)
#include "tst_upload.moc"

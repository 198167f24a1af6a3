// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a file off the GUI thread: the window keeps working, shows the pages, cancels, puts the
// text where the cursor stood, lets go at once when closed, reads files dropped on it, several in
// order, and gives the keyboard back after Cancel.
#include "window_probe.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMimeData>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>
#include <sanitize.h>

using namespace tolmerin;

namespace {

QString fixture(const QString& name)
{
    return qEnvironmentVariable("TOLMERIN_INTAKE_FIXTURES") + "/" + name;
}

constexpr int kReadTimeoutMs = 60000;
// A close lets go of a read in progress at the next step of each page, not after its pages: within
// a second, three under AddressSanitizer, whose checks slow every step about threefold.
#ifdef __SANITIZE_ADDRESS__
constexpr int kLetGoMs = 3000;
#else
constexpr int kLetGoMs = 1000;
#endif

// A scan of four pages, one line of prose each: long enough to act while it is read.
const QString kScan = QStringLiteral("scanned-pages.pdf");
const QString kFirstLine = QStringLiteral("\u0A2A\u0A70\u0A1C\u0A3E\u0A2C\u0A40 ");
const QString kLastWord = QStringLiteral("\u0A39\u0A28\u0964");

// A file of a kind that is not read: a text file under another name.
const QString kUnsupported = QStringLiteral("letter.wpd");

QString unsupported_file()
{
    static const QTemporaryDir dir;
    const QString path = dir.filePath(kUnsupported);
    if (!QFileInfo::exists(path))
        QFile::copy(fixture("notes.txt"), path);
    return path;
}

struct Window : WindowProbe
{
    QProgressBar* bar = app.findChild<QProgressBar*>("readProgress");

    bool wait_for_read()
    {
        return QTest::qWaitFor([this] { return !app.is_busy(); }, kReadTimeoutMs);
    }
    // "AB" in the source pane, the cursor between its letters (or B selected).
    void source_ab_with_cursor_after_a(bool select_b = false)
    {
        source->setPlainText("AB");
        QTextCursor cursor = source->textCursor();
        cursor.setPosition(1);
        if (select_b)
            cursor.setPosition(2, QTextCursor::KeepAnchor);
        source->setTextCursor(cursor);
    }
    void upload(const QString& name)
    {
        dialogs->open_answer = fixture(name);
        click("upload");
    }
    // A drag of mime over target and its drop, as the platform delivers them.
    void drop(QWidget* onto, const QMimeData& mime)
    {
        const QPoint middle = onto->rect().center();
        QDragEnterEvent enter(middle, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(onto, &enter);
        QDropEvent drop(middle, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(onto, &drop);
    }
    void drop_file(QWidget* onto, const QString& name) { drop_files(onto, {name}); }
    // Fixtures by name, kUnsupported, and anything with a scheme as a link.
    void drop_files(QWidget* onto, const QStringList& names)
    {
        QList<QUrl> urls;
        for (const QString& name : names) {
            if (name.contains(':'))
                urls << QUrl(name);
            else
                urls << QUrl::fromLocalFile(
                    name == kUnsupported ? unsupported_file() : fixture(name));
        }
        QMimeData mime;
        mime.setUrls(urls);
        drop(onto, mime);
    }
    void show_active()
    {
        app.show();
        QApplication::setActiveWindow(&app);
        QVERIFY(QTest::qWaitForWindowActive(&app));
    }
};

// The text a file gives when it is read alone.
QString read_alone(const QString& name)
{
    WindowProbe w;
    return sanitize_unicode_lines(w.app.read_text(fixture(name)));
}

} // namespace

class TestReading : public QObject
{
    Q_OBJECT

private slots:
    void the_event_loop_turns_while_a_scan_is_read()
    {
        Window w;
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, [&] { ticks += w.app.is_busy() ? 1 : 0; });
        timer.start(5);
        w.upload(kScan);
        QVERIFY(w.app.is_busy());
        QVERIFY(!w.bar->isHidden());
        QVERIFY(w.wait_for_read());
        QVERIFY2(ticks >= 3, qPrintable(QString::number(ticks)));
        QVERIFY(w.source->toPlainText().startsWith(kFirstLine));
    }

    void progress_counts_the_pages_up_to_the_last()
    {
        Window w;
        QStringList seen;
        connect(w.bar, &QProgressBar::valueChanged, [&](int value) {
            if (value > 0)
                seen << w.status->text()
                        + QStringLiteral(" %1/%2").arg(value).arg(w.bar->maximum());
        });
        w.upload(kScan);
        QVERIFY(w.wait_for_read());
        QCOMPARE(seen,
            QStringList({QStringLiteral("Reading page 1 of 4\u2026 1/4"),
                QStringLiteral("Reading page 2 of 4\u2026 2/4"),
                QStringLiteral("Reading page 3 of 4\u2026 3/4"),
                QStringLiteral("Reading page 4 of 4\u2026 4/4")}));
        QCOMPARE(w.status->text(), QStringLiteral("\U0001F4C1 Loaded: ") + kScan);
        QVERIFY(w.bar->isHidden());
        QVERIFY(w.button("cancelRead")->isHidden());
    }

    void cancel_leaves_the_pane_as_it_was()
    {
        Window w;
        w.source->setPlainText("kept");
        connect(w.bar, &QProgressBar::valueChanged, [&](int value) {
            if (value == 1)
                w.click("cancelRead");
        });
        w.upload(kScan);
        QVERIFY(!w.button("cancelRead")->isHidden());
        QVERIFY(w.wait_for_read());
        QCOMPARE(w.source->toPlainText(), QStringLiteral("kept"));
        QCOMPARE(w.status->text(), QStringLiteral("\u23F9\uFE0F Reading cancelled"));
        QVERIFY(w.dialogs->errors.isEmpty());
        QVERIFY(w.bar->isHidden());
    }

    void the_text_lands_where_the_cursor_stood_while_the_user_types()
    {
        Window w;
        w.source_ab_with_cursor_after_a();
        w.upload(kScan);
        w.source->moveCursor(QTextCursor::End);
        QTest::keyClicks(w.source, "xyz");
        QVERIFY(w.app.is_busy());
        QVERIFY(w.wait_for_read());
        const QString text = w.source->toPlainText();
        QVERIFY2(text.startsWith("A" + kFirstLine), qPrintable(text));
        QVERIFY2(text.endsWith(kLastWord + "Bxyz"), qPrintable(text));
        QCOMPARE(w.source->textCursor().position(), text.size()); // the typist's, not moved
    }

    void what_is_typed_at_the_spot_meanwhile_follows_the_text()
    {
        Window w;
        w.source_ab_with_cursor_after_a();
        w.upload(kScan);
        QTest::keyClicks(w.source, "xyz");
        QVERIFY(w.wait_for_read());
        const QString text = w.source->toPlainText();
        QVERIFY2(text.startsWith("A" + kFirstLine), qPrintable(text));
        QVERIFY2(text.endsWith(kLastWord + "xyzB"), qPrintable(text));
        QCOMPARE(w.source->textCursor().position(), text.size() - 1); // still after the typing
    }

    void a_selection_is_replaced_as_a_paste_replaces_it()
    {
        Window w;
        w.source_ab_with_cursor_after_a(true);
        w.upload(kScan);
        QVERIFY(w.wait_for_read());
        const QString text = w.source->toPlainText();
        QVERIFY2(text.startsWith("A" + kFirstLine) && text.endsWith(kLastWord), qPrintable(text));
    }

    void the_cursor_follows_the_text_when_it_was_left_alone()
    {
        Window w;
        w.source_ab_with_cursor_after_a();
        w.upload(kScan);
        QVERIFY(w.wait_for_read());
        QCOMPARE(w.source->textCursor().position(), w.source->toPlainText().size() - 1);
    }

    void a_second_upload_is_refused_while_one_runs()
    {
        Window w;
        w.upload(kScan);
        w.upload("word.docx");
        QCOMPARE(w.dialogs->warnings,
            QStringList {"Upload|Still reading " + kScan
                + ". Wait for it to finish, or press Cancel first."});
        QCOMPARE(w.dialogs->asked.size(), 1);
        QVERIFY(w.wait_for_read());
        QVERIFY(w.source->toPlainText().startsWith(kFirstLine));
    }

    void closing_during_a_read_lets_go_within_a_second()
    {
        auto w = std::make_unique<Window>();
        QSignalSpy first_page(w->bar, &QProgressBar::valueChanged);
        w->upload(kScan);
        QVERIFY(first_page.wait(kReadTimeoutMs));
        QVERIFY(w->app.is_busy());
        QElapsedTimer closing;
        closing.start();
        w->app.close();
        w.reset();
        QVERIFY2(closing.elapsed() < kLetGoMs, qPrintable(QString::number(closing.elapsed())));
    }

    void a_dropped_file_is_read_as_upload_reads_it_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("side");
        QTest::addRow("docx-on-source") << "word.docx" << 0;
        QTest::addRow("pdf-on-target") << "unicode.pdf" << 1;
        QTest::addRow("png-on-window") << "page.png" << 2;
        QTest::addRow("jpg-on-source") << "page.jpg" << 0;
        QTest::addRow("jpeg-on-window") << "page.jpeg" << 2;
        QTest::addRow("tiff-on-target") << "pages.tif" << 1;
    }
    void a_dropped_file_is_read_as_upload_reads_it()
    {
        QFETCH(QString, name);
        QFETCH(int, side);
        Window w;
        w.app.show();
        QWidget* targets[] = {w.source->viewport(), w.target->viewport(), &w.app};
        w.drop_file(targets[side], name);
        QVERIFY(QTest::qWaitFor([&] { return w.app.is_busy(); }, kReadTimeoutMs));
        QVERIFY(w.wait_for_read());
        QVERIFY2(
            w.source->toPlainText().startsWith(kFirstLine), qPrintable(w.source->toPlainText()));
        QVERIFY(!w.source->toPlainText().contains("file:"));
        QCOMPARE(w.status->text(), QStringLiteral("\U0001F4C1 Loaded: ") + name);
        QVERIFY(w.dialogs->asked.isEmpty());
    }

    void a_dropped_file_of_another_type_is_unsupported()
    {
        Window w;
        w.source->setPlainText("kept");
        w.drop_file(w.source->viewport(), kUnsupported);
        QVERIFY(QTest::qWaitFor([&] { return !w.dialogs->errors.isEmpty(); }, kReadTimeoutMs));
        QCOMPARE(w.dialogs->errors,
            QStringList {
                "Read Error|Failed to read letter.wpd:\nUnsupported file type\n"
                "Files that can be read: PDF (.pdf), Word (.docx), Word 97 (.doc), "
                "OpenDocument (.odt), RTF (.rtf), Images (.png, .jpg, .jpeg, .tif, .tiff), "
                "Text (.txt)"});
        QCOMPARE(w.source->toPlainText(), QStringLiteral("kept"));
    }

    void files_dropped_together_are_read_in_order_data()
    {
        QTest::addColumn<QStringList>("dropped");
        QTest::addColumn<QStringList>("read");
        QTest::addColumn<QStringList>("failed");
        // clang-format off
        QTest::newRow("two")
            << QStringList {"word.docx", "page.png"}
            << QStringList {"word.docx", "page.png"} << QStringList {};
        QTest::newRow("three-kinds")
            << QStringList {"unicode.pdf", "word.docx", "page.jpg"}
            << QStringList {"unicode.pdf", "word.docx", "page.jpg"} << QStringList {};
        QTest::newRow("one-fails-between")
            << QStringList {"word.docx", kUnsupported, "page.png"}
            << QStringList {"word.docx", "page.png"} << QStringList {kUnsupported};
        QTest::newRow("one-gives-nothing")
            << QStringList {"blank.png", "word.docx"}
            << QStringList {"blank.png", "word.docx"} << QStringList {};
        QTest::newRow("a-link-among-them")
            << QStringList {"https://example.org/letter.pdf", "word.docx"}
            << QStringList {"word.docx"} << QStringList {};
        // clang-format on
    }
    void files_dropped_together_are_read_in_order()
    {
        QFETCH(QStringList, dropped);
        QFETCH(QStringList, read);
        QFETCH(QStringList, failed);
        Window w;
        w.source_ab_with_cursor_after_a();
        w.drop_files(w.source->viewport(), dropped);
        QVERIFY(QTest::qWaitFor([&] { return w.app.is_busy(); }, kReadTimeoutMs));
        QVERIFY(w.wait_for_read());
        QStringList texts;
        for (const QString& name : read) {
            if (const QString text = read_alone(name); !text.isEmpty())
                texts << text;
        }
        QCOMPARE(w.source->toPlainText(), "A" + texts.join("\n\n") + "B");
        QCOMPARE(w.source->textCursor().position(), w.source->toPlainText().size() - 1);
        QCOMPARE(w.status->text(), QStringLiteral("\U0001F4C1 Loaded: ") + read.join(", "));
        QCOMPARE(w.dialogs->errors.size(), failed.size());
        for (int i = 0; i < failed.size(); ++i)
            QVERIFY2(
                w.dialogs->errors[i].startsWith("Read Error|Failed to read " + failed[i] + ":\n"),
                qPrintable(w.dialogs->errors[i]));
    }

    void cancel_ends_all_the_files_dropped()
    {
        Window w;
        w.source->setPlainText("kept");
        connect(w.bar, &QProgressBar::valueChanged, [&](int value) {
            if (value == 1)
                w.click("cancelRead");
        });
        w.drop_files(w.source->viewport(), {kScan, "word.docx"});
        QVERIFY(QTest::qWaitFor([&] { return w.app.is_busy(); }, kReadTimeoutMs));
        QVERIFY(w.wait_for_read());
        QTest::qWait(200);
        QVERIFY(!w.app.is_busy());
        QCOMPARE(w.source->toPlainText(), QStringLiteral("kept"));
        QCOMPARE(w.status->text(), QStringLiteral("\u23F9\uFE0F Reading cancelled"));
    }

    void cancel_gives_the_keyboard_back_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<bool>("by_keyboard");
        // Ctrl+O keeps the keyboard in the pane; Upload pressed with Space keeps it on Upload.
        QTest::newRow("source:clicked") << "source" << false;
        QTest::newRow("source:space") << "source" << true;
        QTest::newRow("upload:clicked") << "upload" << false;
        QTest::newRow("upload:space") << "upload" << true;
    }
    void cancel_gives_the_keyboard_back()
    {
        QFETCH(QString, before);
        QFETCH(bool, by_keyboard);
        Window w;
        w.show_active();
        QWidget* had_focus = w.control(before);
        had_focus->setFocus();
        QTRY_VERIFY(had_focus->hasFocus());
        QPushButton* cancel = w.button("cancelRead");
        connect(w.bar, &QProgressBar::valueChanged, [&](int value) {
            if (value != 1)
                return;
            if (by_keyboard) {
                cancel->setFocus();
                QTest::keyClick(cancel, Qt::Key_Space);
            } else {
                QTest::mouseClick(cancel, Qt::LeftButton);
            }
        });
        w.dialogs->open_answer = fixture(kScan);
        if (before == QLatin1String("upload"))
            QTest::keyClick(w.button("upload"), Qt::Key_Space);
        else
            w.app.upload_file();
        QVERIFY(w.wait_for_read());
        QCOMPARE(w.status->text(), QStringLiteral("\u23F9\uFE0F Reading cancelled"));
        const QWidget* focused = QApplication::focusWidget();
        QCOMPARE(focused != nullptr ? focused->objectName() : "(none)", had_focus->objectName());
    }

    void dropped_text_is_still_inserted()
    {
        Window w;
        QMimeData mime;
        mime.setText(QStringLiteral("\u0A15\u0A16"));
        w.drop(w.source->viewport(), mime);
        QCOMPARE(w.source->toPlainText(), QStringLiteral("\u0A15\u0A16"));
        QVERIFY(!w.app.is_busy());
    }
};

QTEST_MAIN(TestReading)
#include "tst_reading.moc"

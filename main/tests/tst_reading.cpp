// Reading a file off the GUI thread: the window keeps working, shows the pages, cancels, puts the
// text where the cursor stood, lets go at once when closed, and reads files dropped on it.
#include "window_probe.h"

#include <QElapsedTimer>
#include <QMimeData>
#include <QProgressBar>
#include <QUrl>
#include <QtTest>

using namespace tolmerin;

namespace {

QString fixture(const QString& name)
{
    return qEnvironmentVariable("TOLMERIN_INTAKE_FIXTURES") + "/" + name;
}

constexpr int kReadTimeoutMs = 60000;

// A scan of four pages, one line of prose each: long enough to act while it is read.
const QString kScan = QStringLiteral("scanned-pages.pdf");
const QString kFirstLine = QStringLiteral("\u0A2A\u0A70\u0A1C\u0A3E\u0A2C\u0A40 ");
const QString kLastWord = QStringLiteral("\u0A39\u0A28\u0964");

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
    void drop_file(QWidget* onto, const QString& name)
    {
        QMimeData mime;
        mime.setUrls({QUrl::fromLocalFile(fixture(name))});
        drop(onto, mime);
    }
};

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
        QVERIFY2(closing.elapsed() < 1000, qPrintable(QString::number(closing.elapsed())));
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
        w.drop_file(w.source->viewport(), "notes.txt");
        QVERIFY(QTest::qWaitFor([&] { return !w.dialogs->errors.isEmpty(); }, kReadTimeoutMs));
        QCOMPARE(w.dialogs->errors,
            QStringList {"Read Error|Failed to read file:\nUnsupported file type"});
        QCOMPARE(w.source->toPlainText(), QStringLiteral("kept"));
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

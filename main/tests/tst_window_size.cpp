// SPDX-License-Identifier: GPL-3.0-or-later
// Small screens and large: the window fits 1000 pixels across with every control whole and in
// view, and a wide window keeps the top row on one line.
#include "window_probe.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QtTest>

using namespace tolmerin;

namespace {

using Window = WindowProbe;

// The controls of the top row, in their order.
const char* const kTopRow[]
    = {"start", "stop", "pause", "upload", "font-label", "dropdown", "convert", "verify", "diff"};

// A control as the window probe names it, or the dropdown's label.
QWidget* control(Window& w, const QString& name)
{
    if (name == QLatin1String("font-label")) {
        for (QLabel* label : w.app.findChildren<QLabel*>()) {
            if (label->buddy() == w.dropdown)
                return label;
        }
        return nullptr;
    }
    return w.control(name);
}

QRect in_window(Window& w, const QWidget* widget)
{
    return QRect(widget->mapTo(&w.app, QPoint(0, 0)), widget->size());
}

} // namespace

class TestWindowSize : public QObject
{
    Q_OBJECT

private slots:
    void every_control_is_whole_and_in_view_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("top_row_lines");
        QTest::newRow("800x600") << QSize(800, 600) << 2;
        QTest::newRow("1000x680") << QSize(1000, 680) << 2;
        QTest::newRow("1024x768") << QSize(1024, 768) << 2;
        QTest::newRow("1920x1080") << QSize(1920, 1050) << 1;
    }
    void every_control_is_whole_and_in_view()
    {
        QFETCH(QSize, size);
        QFETCH(int, top_row_lines);
#ifdef Q_OS_WIN
        if (size.boundedTo(QGuiApplication::primaryScreen()->availableSize()) != size)
            QSKIP("Windows keeps a window within the screen, and this screen is smaller");
#endif
        Window w;
        w.app.resize(size);
        w.app.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.app));
        QCOMPARE(w.app.size(), size);

        QList<QRect> taken;
        int lines = 0;
        QRect previous; // a control starts a line when it is wholly below the one before
        for (const char* name : kTopRow) {
            QWidget* widget = control(w, name);
            QVERIFY2(widget, name);
            const QRect r = in_window(w, widget);
            QVERIFY2(w.app.rect().contains(r), name);
            QVERIFY2(widget->width() >= widget->sizeHint().width(), name);
            for (const QRect& other : taken)
                QVERIFY2(!other.intersects(r), name);
            taken << r;
            if (previous.isNull() || r.top() > previous.bottom())
                ++lines;
            previous = r;
        }
        QCOMPARE(lines, top_row_lines);
        // The panes meet at the splitter, which Qt 6 draws over their edges; each pane stays
        // clear of every other control.
        QList<QRect> panes;
        for (const char* name :
            {"source", "copyL", "clear", "target", "copyR", "export", "status"}) {
            QWidget* widget = control(w, name);
            const QRect r = in_window(w, widget);
            QVERIFY2(w.app.rect().contains(r), name);
            QVERIFY2(widget->width() >= widget->minimumSizeHint().width(), name);
            const bool pane = widget == w.source || widget == w.target;
            for (const QRect& other : taken)
                QVERIFY2(!other.intersects(r), name);
            if (!pane) {
                for (const QRect& other : panes)
                    QVERIFY2(!other.intersects(r), name);
            }
            (pane ? panes : taken) << r;
        }
    }

    void a_long_status_does_not_widen_the_window()
    {
        Window w;
        w.app.resize(1000, 680);
        w.app.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.app));
        w.app.set_status(QStringLiteral("\U0001F4C1 Loaded: ") + QString(300, QLatin1Char('x'))
            + QStringLiteral(".pdf"));
        QTest::qWait(50);
        QCOMPARE(w.app.width(), 1000);
        QVERIFY(w.app.minimumSizeHint().width() <= 1000);
    }
};

QTEST_MAIN(TestWindowSize)
#include "tst_window_size.moc"

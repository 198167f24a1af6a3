// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard: Tab in reading order and out of both panes, a key for every button named in its
// tool tip, and a focus mark that every control shows.
#include "contrast.h"
#include "window_probe.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

using namespace tolmerin;

namespace {

using Window = WindowProbe;

void show_active(Window& w)
{
    w.app.show();
    QApplication::setActiveWindow(&w.app);
    QVERIFY(QTest::qWaitForWindowActive(&w.app));
}

// A control as the tests name it: the panes and the dropdown by their part, the rest by object.
QString name_of(Window& w, const QWidget* widget)
{
    if (widget == w.source)
        return QStringLiteral("source");
    if (widget == w.target)
        return QStringLiteral("target");
    if (widget == w.dropdown)
        return QStringLiteral("dropdown");
    return widget ? widget->objectName() : QStringLiteral("(none)");
}

// Stop and Pause are disabled until dictation starts, so Tab passes them by.
const QStringList kReadingOrder = {"start", "upload", "dropdown", "convert", "verify", "diff",
    "source", "copyL", "clear", "target", "copyR", "export"};

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void tab_follows_the_reading_order_and_leaves_the_panes()
    {
        Window w;
        show_active(w);
        w.source->setPlainText(QStringLiteral("\u0A15"));
        w.button("start")->setFocus();
        QStringList visited;
        for (int i = 0; i <= kReadingOrder.size(); ++i) {
            visited << name_of(w, QApplication::focusWidget());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited, kReadingOrder + QStringList {"start"});
        QCOMPARE(w.source->toPlainText(), QStringLiteral("\u0A15"));
    }

    void keys_click_their_buttons_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<bool>("clicks");
        // clang-format off
        QTest::newRow("convert")        << "convert" << QKeySequence(Qt::Key_F5)                        << true;
        QTest::newRow("verify")         << "verify"  << QKeySequence(Qt::Key_F7)                        << true;
        QTest::newRow("diff")           << "diff"    << QKeySequence(Qt::SHIFT | Qt::Key_F7)            << true;
        QTest::newRow("copy-source")    << "copyL"   << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L)  << true;
        QTest::newRow("clear")          << "clear"   << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete) << true;
        QTest::newRow("copy-converted") << "copyR"   << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)  << true;
        QTest::newRow("stop:disabled")  << "stop"    << QKeySequence(Qt::SHIFT | Qt::Key_F8)            << false;
        QTest::newRow("pause:disabled") << "pause"   << QKeySequence(Qt::Key_F9)                        << false;
        // clang-format on
    }
    void keys_click_their_buttons()
    {
        QFETCH(QString, name);
        QFETCH(QKeySequence, key);
        QFETCH(bool, clicks);
        Window w;
        show_active(w);
        // From inside the source pane, where a typist's hands are.
        w.source->setFocus();
        QSignalSpy clicked(w.button(name.toLatin1()), &QPushButton::clicked);
        QTest::keySequence(w.source, key);
        if (clicks)
            QTRY_COMPARE_WITH_TIMEOUT(clicked.count(), 1, 1000);
        else
            QVERIFY(!clicked.wait(300));
        QVERIFY(w.source->toPlainText().isEmpty());
    }

    void alt_t_goes_to_the_dropdown()
    {
        Window w;
        show_active(w);
        w.source->setFocus();
        QTest::keyClick(w.source, Qt::Key_T, Qt::AltModifier);
        QTRY_COMPARE(QApplication::focusWidget(), w.dropdown);
        QVERIFY(w.source->toPlainText().isEmpty());
    }

    void tool_tips_name_the_keys_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("key");
        QTest::newRow("start") << "start"
                               << "F8";
        QTest::newRow("stop") << "stop"
                              << "Shift+F8";
        QTest::newRow("pause") << "pause"
                               << "F9";
        QTest::newRow("upload") << "upload"
                                << "Ctrl+O";
        QTest::newRow("convert") << "convert"
                                 << "F5";
        QTest::newRow("verify") << "verify"
                                << "F7";
        QTest::newRow("diff") << "diff"
                              << "Shift+F7";
        QTest::newRow("copyL") << "copyL"
                               << "Ctrl+Shift+L";
        QTest::newRow("clear") << "clear"
                               << "Ctrl+Shift+Del";
        QTest::newRow("copyR") << "copyR"
                               << "Ctrl+Shift+C";
        QTest::newRow("export") << "export"
                                << "Ctrl+S";
    }
    void tool_tips_name_the_keys()
    {
        QFETCH(QString, name);
        QFETCH(QString, key);
        Window w;
        const QString native
            = QKeySequence(key, QKeySequence::PortableText).toString(QKeySequence::NativeText);
        const QString tip = w.button(name.toLatin1())->toolTip();
        QVERIFY2(
            tip.endsWith(" (" + native + ")") && tip.size() > native.size() + 4, qPrintable(tip));
    }

    void every_control_shows_its_focus_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : kReadingOrder)
            QTest::newRow(qPrintable(name)) << name;
    }
    // Focused, a control differs from itself unfocused along its edge, in a colour that
    // stands out 3:1 against what it replaces.
    void every_control_shows_its_focus()
    {
        QFETCH(QString, name);
        Window w;
        show_active(w);
        QWidget* widget = w.control(name);
        w.button(name == QLatin1String("start") ? "upload" : "start")->setFocus();
        // Grabbed from the window, so that what shows through the control is drawn too.
        const QRect place(widget->mapTo(&w.app, QPoint(0, 0)), widget->size());
        const QImage resting = w.app.grab(place).toImage();
        widget->setFocus();
        QTRY_VERIFY(widget->hasFocus());
        const QImage focused = w.app.grab(place).toImage();
        QCOMPARE(focused.size(), resting.size());
        // The middle of the left, top and bottom sides, one pixel in from the edge; the right side
        // of the dropdown is its arrow.
        const int w2 = focused.width() / 2;
        const int h2 = focused.height() / 2;
        const QPoint sides[] = {{1, h2}, {w2, 1}, {w2, focused.height() - 2}};
        for (const QPoint& p : sides) {
            const double contrast = contrast_ratio(focused.pixelColor(p), resting.pixelColor(p));
            QVERIFY2(contrast >= 3,
                qPrintable(QStringLiteral("(%1,%2): %3 for %4 in place of %5")
                               .arg(p.x())
                               .arg(p.y())
                               .arg(contrast)
                               .arg(focused.pixelColor(p).name(), resting.pixelColor(p).name())));
        }
    }
};

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"

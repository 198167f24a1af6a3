// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader hears: every control and both panes named in words and described.
#include "accessible_labels.h"
#include "window_probe.h"

#include <QAccessible>
#include <QComboBox>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

using namespace tolmerin;

namespace {

struct Expected
{
    const char* object_name;
    const char* name;
};

// clang-format off
const Expected kNames[] = {
    {"start",   "Start"},
    {"stop",    "Stop"},
    {"pause",   "Pause"},
    {"upload",  "Upload (PDF/DOCX/Image)"},
    {"convert", "Convert"},
    {"verify",  "Verify"},
    {"diff",    "Show Diff"},
    {"copyL",   "Copy Source"},
    {"clear",   "Clear"},
    {"copyR",   "Copy Converted"},
    {"export",  "Export to Word"},
    {"source",  "Voice / OCR (Unicode)"},
    {"target",  "Converted (Target Font)"},
};
// clang-format on

QString accessible_text(QWidget* widget, QAccessible::Text kind)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible != nullptr ? accessible->text(kind) : QString();
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void controls_are_named_in_words_data()
    {
        QTest::addColumn<QString>("object_name");
        QTest::addColumn<QString>("name");
        for (const Expected& row : kNames)
            QTest::addRow("%s", row.object_name) << row.object_name << row.name;
    }
    void controls_are_named_in_words()
    {
        QFETCH(QString, object_name);
        QFETCH(QString, name);
        WindowProbe w;
        w.app.show();
        auto* control = w.app.findChild<QWidget*>(object_name);
        QVERIFY(control != nullptr);
        QCOMPARE(accessible_text(control, QAccessible::Name), name);
        QVERIFY(!accessible_text(control, QAccessible::Description).isEmpty());
    }

    // Qt's Linux bridge names a combo box by its item and gives its label as a relation; the
    // name set here is what Windows and macOS read.
    void dropdown_is_named_and_labelled()
    {
        WindowProbe w;
        w.dropdown->setCurrentText(QStringLiteral("Asees"));
        QCOMPARE(w.dropdown->accessibleName(), QStringLiteral("Target Font"));
        QVERIFY(!accessible_text(w.dropdown, QAccessible::Description).isEmpty());
        QStringList labels;
        const auto relations
            = QAccessible::queryAccessibleInterface(w.dropdown)->relations(QAccessible::Label);
        for (const auto& relation : relations)
            labels << relation.first->text(QAccessible::Name);
        QCOMPARE(labels, QStringList {QStringLiteral("Target Font:")});
    }

    void every_described_control_exists()
    {
        WindowProbe w;
        for (const ControlDescription& row : CONTROL_DESCRIPTIONS)
            QVERIFY2(w.app.findChild<QWidget*>(row.object_name) != nullptr, row.object_name);
    }

    void label_words_drop_the_symbol_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("words");
        QTest::addRow("emoji") << QStringLiteral("\U0001F3A4 Start") << QStringLiteral("Start");
        QTest::addRow("emoji-with-selector")
            << QStringLiteral("\u23F9\uFE0F Stop") << QStringLiteral("Stop");
        QTest::addRow("symbol") << QStringLiteral("\u25B6 Resume") << QStringLiteral("Resume");
        QTest::addRow("words-only") << QStringLiteral("Copy all") << QStringLiteral("Copy all");
        QTest::addRow("one-word") << QStringLiteral("Ready") << QStringLiteral("Ready");
        QTest::addRow("empty") << QString() << QString();
    }
    void label_words_drop_the_symbol()
    {
        QFETCH(QString, label);
        QFETCH(QString, words);
        QCOMPARE(label_words(label), words);
    }

    // Pause becomes Resume while paused: the name follows the text.
    void button_name_follows_its_label()
    {
        QPushButton button;
        set_button_label(&button, QStringLiteral("\u25B6 Resume"));
        QCOMPARE(button.text(), QStringLiteral("\u25B6 Resume"));
        QCOMPARE(accessible_text(&button, QAccessible::Name), QStringLiteral("Resume"));
    }

    // The status line is a status bar named by the message's words, its pictograph left out. (Its
    // name-changed events go to the platform's bridge, which the offscreen platform has not.)
    void the_status_line_is_a_status_bar_named_in_words()
    {
        WindowProbe w;
        w.app.set_status(QStringLiteral("\u26A0\uFE0F Nothing to copy: the pane is empty"));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w.status);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), QAccessible::StatusBar);
        QCOMPARE(accessible->text(QAccessible::Name),
            QStringLiteral("Nothing to copy: the pane is empty"));
        w.app.set_status(QStringLiteral("\"AmritLipi\" has no conversion table"));
        QCOMPARE(accessible->text(QAccessible::Name),
            QStringLiteral("\"AmritLipi\" has no conversion table"));
    }
};

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

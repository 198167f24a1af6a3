// SPDX-License-Identifier: GPL-3.0-or-later
// The window: start state, the dropdown, the throttle, the flash and the live conversion.
#include "contrast.h"
#include "target_fonts.h"
#include "window_probe.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSplitter>
#include <QTextBlock>
#include <QTextEdit>
#include <QtTest>
#include <punjabi_font_converter.h>

using namespace tolmerin;

namespace {

using Window = WindowProbe;

// The Unicode Gurmukhi of the pane's characters that a wavy underline marks.
QString wavy_underlined(const QTextEdit* pane)
{
    QString marked;
    for (QTextBlock block = pane->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().underlineStyle() != QTextCharFormat::WaveUnderline)
                continue;
            for (const QChar c : it.fragment().text()) {
                if (c >= QChar(0x0A00) && c <= QChar(0x0A7F))
                    marked += c;
            }
        }
    }
    return marked;
}

QString engine(const QString& text, const char* to)
{
    return QString::fromStdU32String(
        PunjabiFontConverter().convert_font(text.toStdU32String(), "AnmolUni", to));
}

const QString kTyped
    = QStringLiteral("\u0A15\u0A3F\u0A24\u0A3E\u0A2C \u0A2A\u0A4D\u0A30\u0A3F\u0A25\u0A35\u0A40");

// Both rows of a list read clearly, and the highlighted one stands out from the other.
void verify_rows_read_clearly(const QImage& image, const QRect& highlighted, const QRect& other)
{
    const qreal scale = image.devicePixelRatio();
    const auto pixels = [scale](const QRect& logical) {
        return QRect(logical.topLeft() * scale, logical.size() * scale);
    };
    for (const QRect& row : {pixels(highlighted), pixels(other)}) {
        const QColor background = most_common_colour(image, row);
        const double contrast = strongest_contrast(image, row, background);
        QVERIFY2(contrast >= 4.5,
            qPrintable(QStringLiteral("%1 on %2").arg(contrast).arg(background.name())));
    }
    QVERIFY(contrast_ratio(most_common_colour(image, pixels(highlighted)),
                most_common_colour(image, pixels(other)))
        >= 3);
}

} // namespace

class TestApp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // An installed "AnmolLipi", so that one target resolves to a real font.
        QVERIFY(QFontDatabase::addApplicationFont(qEnvironmentVariable("TOLMERIN_FIXTURE_FONTS")
                    + "/system/AnmolLipi-Regular.ttf")
            != -1);
    }

    void start_state()
    {
        Window w;
        QCOMPARE(w.app.windowTitle(), QStringLiteral("Tolmerin"));
        QCOMPARE(w.app.size(), QSize(1000, 680));
        QCOMPARE(w.status->text(), QStringLiteral("Ready"));
        QVERIFY(w.source->toPlainText().isEmpty());
        QVERIFY(w.target->toPlainText().isEmpty());
        QCOMPARE(w.dropdown->currentText(), QStringLiteral("Gurmukhi (Unicode)"));
        QVERIFY(w.button("start")->isEnabled());
        QVERIFY(!w.button("stop")->isEnabled());
        QVERIFY(!w.button("pause")->isEnabled());
        QCOMPARE(w.button("start")->text(), QStringLiteral("\U0001F3A4 Start"));
        QCOMPARE(w.button("stop")->text(), QStringLiteral("\u23F9\uFE0F Stop"));
        QCOMPARE(w.button("pause")->text(), QStringLiteral("\u23F8 Pause"));
        QCOMPARE(w.button("clear")->text(), QStringLiteral("\U0001F5D1\uFE0F Clear"));
    }

    // The nine fonts, then the transliterations under a heading that cannot be chosen.
    void dropdown_holds_the_fonts_then_the_scripts_in_order()
    {
        Window w;
        QStringList labels;
        for (int i = 0; i < w.dropdown->count(); ++i)
            labels << w.dropdown->itemText(i);
        QCOMPARE(labels,
            QStringList({"Gurmukhi (Unicode)", "Raavi (Unicode)", "Asees", "Anmol Lipi", "Joy",
                "Gurbani", "AmritLipi", "Satluj", "Amar Lipi", "Other scripts:",
                "Devanagari script", "Shahmukhi script", "Roman, ISO 15919", "Roman, plain"}));
        QCOMPARE(w.dropdown->model()->flags(w.dropdown->model()->index(9, 0)), Qt::NoItemFlags);
        // The keyboard passes over the heading.
        w.dropdown->setCurrentText("Amar Lipi");
        QTest::keyClick(w.dropdown, Qt::Key_Down);
        QCOMPARE(w.dropdown->currentText(), QStringLiteral("Devanagari script"));
        QTest::keyClick(w.dropdown, Qt::Key_Up);
        QCOMPARE(w.dropdown->currentText(), QStringLiteral("Amar Lipi"));
    }

    void throttle_data()
    {
        QTest::addColumn<int>("gap_ms");
        QTest::addColumn<int>("conversions");
        QTest::newRow("burst-50ms") << 50 << 1;
        QTest::newRow("apart-200ms") << 200 << 3;
    }
    void throttle()
    {
        QFETCH(int, gap_ms);
        QFETCH(int, conversions);
        Window w;
        QElapsedTimer clock;
        clock.start();
        QList<qint64> converted_at;
        QObject::connect(
            &w.app, &App::conversion_updated, [&] { converted_at << clock.elapsed(); });
        qint64 last_edit = 0;
        for (int i = 0; i < 3; ++i) {
            if (i > 0)
                QTest::qWait(gap_ms);
            w.source->insertPlainText(QStringLiteral("\u0A15"));
            last_edit = clock.elapsed();
        }
        QTRY_COMPARE_WITH_TIMEOUT(converted_at.size(), conversions, 2000);
        QTest::qWait(300);
        QCOMPARE(converted_at.size(), conversions);
        QVERIFY2(converted_at.last() - last_edit >= 120,
            qPrintable(QString::number(converted_at.last() - last_edit)));
        QCOMPARE(w.target->toPlainText(), QStringLiteral("\u0A15\u0A15\u0A15"));
    }

    void highlight_button_flashes_then_restores()
    {
        Window w;
        QPushButton* button = w.button("export");
        w.app.highlight_button(button);
        QCOMPARE(button->styleSheet(), QStringLiteral(" background-color: #ffd966;"));
        QTest::qWait(200);
        QCOMPARE(button->styleSheet(), QStringLiteral(" background-color: #ffd966;"));
        QTRY_COMPARE_WITH_TIMEOUT(button->styleSheet(), QString(), 500);

        w.app.highlight_button(button, "#a29bfe", 50);
        QCOMPARE(button->styleSheet(), QStringLiteral(" background-color: #a29bfe;"));
        QTRY_COMPARE_WITH_TIMEOUT(button->styleSheet(), QString(), 500);
    }

    void overlapping_flashes_restore_the_resting_style_data()
    {
        QTest::addColumn<QString>("resting");
        QTest::addColumn<QString>("name");
        QTest::newRow("no-own-style:clear") << QString() << "clear";
        QTest::newRow("no-own-style:copyR") << QString() << "copyR";
        QTest::newRow("own-style:convert") << QStringLiteral("color: #000;") << "convert";
    }
    void overlapping_flashes_restore_the_resting_style()
    {
        QFETCH(QString, resting);
        QFETCH(QString, name);
        Window w;
        w.button(name.toLatin1())->setStyleSheet(resting);
        // A double click, then a third click after the second flash has begun.
        QTest::mouseDClick(w.button(name.toLatin1()), Qt::LeftButton);
        QTest::qWait(100);
        w.click(name.toLatin1());
        QVERIFY(
            w.button(name.toLatin1())->styleSheet().startsWith(resting + " background-color: "));
        QTRY_COMPARE_WITH_TIMEOUT(w.button(name.toLatin1())->styleSheet(), resting, 1000);
        w.click(name.toLatin1());
        QTRY_COMPARE_WITH_TIMEOUT(w.button(name.toLatin1())->styleSheet(), resting, 1000);
    }

    void dropdown_converts_at_once_and_flashes_itself()
    {
        Window w;
        w.source->setPlainText(kTyped);
        QSignalSpy conversions(&w.app, &App::conversion_updated);
        w.dropdown->setCurrentText("Asees");
        QCOMPARE(conversions.count(), 1);
        QCOMPARE(w.target->toPlainText(), engine(kTyped, "Asees"));
        QCOMPARE(w.dropdown->styleSheet(), QStringLiteral(" background-color: #ffd966;"));
        QTRY_COMPARE_WITH_TIMEOUT(w.dropdown->styleSheet(), QString(), 1000);
    }

    void convert_button_converts_at_once_and_flashes()
    {
        Window w;
        w.dropdown->setCurrentText("Anmol Lipi");
        w.source->setPlainText(kTyped);
        QSignalSpy conversions(&w.app, &App::conversion_updated);
        QTest::mouseClick(w.button("convert"), Qt::LeftButton);
        QCOMPARE(conversions.count(), 1);
        QCOMPARE(w.target->toPlainText(), engine(kTyped, "AnmolLipi"));
        QCOMPARE(w.button("convert")->styleSheet(), QStringLiteral(" background-color: #ffd966;"));
    }

    void converts_into_every_target_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        // The untidy input below, its two paragraphs kept apart by one blank line.
        const QString cleaned = kTyped.section(' ', 0, 0) + "\n\n" + kTyped.section(' ', 1);
        QTest::newRow("Gurmukhi (Unicode)") << "Gurmukhi (Unicode)" << cleaned;
        QTest::newRow("Raavi (Unicode)") << "Raavi (Unicode)" << cleaned;
        QTest::newRow("Asees") << "Asees" << QStringLiteral("feskp\n\nfgqEth");
        QTest::newRow("Anmol Lipi") << "Anmol Lipi" << QStringLiteral("ikqwb\n\nipRQvI");
        QTest::newRow("Joy") << "Joy" << engine(cleaned, "Joy");
        QTest::newRow("Gurbani") << "Gurbani" << engine(cleaned, "GurbaniLipi");
        QTest::newRow("AmritLipi") << "AmritLipi" << cleaned;
        QTest::newRow("Satluj") << "Satluj" << engine(cleaned, "Satluj");
        QTest::newRow("Amar Lipi") << "Amar Lipi" << cleaned;
    }
    void converts_into_every_target()
    {
        QFETCH(QString, label);
        QFETCH(QString, expected);
        Window w;
        w.dropdown->setCurrentText(label);
        // Untidy input: the pane shows it cleaned, its paragraphs kept.
        w.source->setPlainText(
            "  " + kTyped.section(' ', 0, 0) + "\u00A0\n \n\n" + kTyped.section(' ', 1) + "\n");
        QSignalSpy conversions(&w.app, &App::conversion_updated);
        QVERIFY(conversions.wait(1000));
        QCOMPARE(w.target->toPlainText(), expected);
        // A target without a conversion table shows its Unicode text as the Unicode labels do.
        const bool unicode = encoding_for_label(label) == QLatin1String(NO_CONVERSION)
            || lacks_conversion_table(label);
        QCOMPARE(w.target->font().family(),
            unicode ? installed_gurmukhi_family().value_or("Raavi") : family_for_label(label));
    }

    void unicode_labels_use_an_installed_gurmukhi_font()
    {
        const std::optional<QString> gurmukhi = installed_gurmukhi_family();
        QVERIFY2(gurmukhi, "the test machine has a Gurmukhi font (install-deps installs one)");
        QVERIFY(QFontDatabase().writingSystems(*gurmukhi).contains(QFontDatabase::Gurmukhi));
        Window w;
        QCOMPARE(w.source->font().family(), *gurmukhi);
        QCOMPARE(w.target->font().family(), *gurmukhi);
        w.dropdown->setCurrentText("Asees");
        w.dropdown->setCurrentText("Raavi (Unicode)");
        QCOMPARE(w.status->text(), QStringLiteral("\u2713 Using: ") + *gurmukhi);
    }

    void the_start_font_status_hides_nothing()
    {
        Window w;
        w.app.set_status("done");
        w.source->setPlainText(kTyped);
        QSignalSpy conversions(&w.app, &App::conversion_updated);
        QVERIFY(conversions.wait(1000));
        QCOMPARE(w.status->text(), QStringLiteral("done"));
    }

    void tab_leaves_both_panes_in_reading_order()
    {
        Window w;
        w.app.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.app));
        w.source->setFocus();
        QTest::keyClick(w.source, Qt::Key_Tab);
        QVERIFY(w.source->toPlainText().isEmpty());
        QCOMPARE(QApplication::focusWidget(), w.button("copyL"));
        w.target->setFocus();
        QTest::keyClick(w.target, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w.button("copyR"));
    }

    // The entry under the pointer is the list's current one, drawn as selected.
    void dropdown_entries_read_clearly()
    {
        Window w;
        w.app.show();
        QApplication::setActiveWindow(&w.app);
        QVERIFY(QTest::qWaitForWindowActive(&w.app));
        w.dropdown->showPopup();
        QAbstractItemView* list = w.dropdown->view();
        QTRY_VERIFY(list->isVisible());
        const QModelIndex hovered = list->model()->index(3, 0);
        QTest::mouseMove(list->viewport(), list->visualRect(hovered).center());
        list->setCurrentIndex(hovered);
        verify_rows_read_clearly(list->viewport()->grab().toImage(), list->visualRect(hovered),
            list->visualRect(list->model()->index(5, 0)));
        w.dropdown->hidePopup();
    }

    void menu_entries_read_clearly()
    {
        Window w;
        w.app.show();
        QApplication::setActiveWindow(&w.app);
        QVERIFY(QTest::qWaitForWindowActive(&w.app));
        QMenu* file = w.app.findChild<QMenuBar*>()->actions().first()->menu();
        file->popup(w.app.mapToGlobal(QPoint(0, 0)));
        QTRY_VERIFY(file->isVisible());
        QAction* hovered = file->actions().at(1);
        file->setActiveAction(hovered);
        verify_rows_read_clearly(file->grab().toImage(), file->actionGeometry(hovered),
            file->actionGeometry(file->actions().first()));
        file->hide();
    }

    void every_button_looks_disabled_when_disabled_data()
    {
        QTest::addColumn<QString>("name");
        for (const char* name : {"start", "stop", "pause", "upload", "cancelRead", "convert",
                 "verify", "diff", "copyL", "clear", "copyR", "export"})
            QTest::addRow("%s", name) << name;
    }
    // Disabled, a button loses its colour for a grey that differs from it in lightness too, and
    // its label stays readable on it.
    void every_button_looks_disabled_when_disabled()
    {
        QFETCH(QString, name);
        Window w;
        w.app.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.app));
        QPushButton* button = w.button(name.toLatin1());
        button->setVisible(true); // Cancel shows only while a file is read
        button->setEnabled(true);
        QCoreApplication::processEvents();
        // Grabbed from the window, so that what shows through the button is drawn too.
        const auto grab = [&] {
            return w.app.grab(QRect(button->mapTo(&w.app, QPoint(0, 0)), button->size())).toImage();
        };
        const QImage enabled = grab();
        button->setEnabled(false);
        const QImage disabled = grab();
        const QRect whole = disabled.rect();
        const QColor resting = most_common_colour(enabled, enabled.rect());
        const QColor grey = most_common_colour(disabled, whole);
        const QString colours
            = QStringLiteral("%1 enabled, %2 disabled").arg(resting.name(), grey.name());
        QVERIFY2(resting.hsvSaturationF() > 0.5, qPrintable(colours));
        QVERIFY2(grey.hsvSaturationF() < 0.1, qPrintable(colours));
        QVERIFY2(contrast_ratio(resting, grey) >= 1.5, qPrintable(colours));
        const double label = strongest_contrast(disabled, whole, grey);
        QVERIFY2(
            label >= 4.5, qPrintable(QStringLiteral("label %1 on %2").arg(label).arg(grey.name())));
    }

    void font_status_texts_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("status");
        QTest::newRow("found") << "Anmol Lipi" << QStringLiteral("\u2713 Using: AnmolLipi");
        QTest::newRow("not-found")
            << "Asees" << QStringLiteral("\u26A0 Font 'Asees' not found. Install it.");
        for (const char* label : {"AmritLipi", "Amar Lipi"}) {
            QTest::addRow("no-table:%s", label)
                << label
                << QStringLiteral("\u26A0 %1 has no conversion table: the text is shown as it is")
                       .arg(label);
        }
    }
    void font_status_texts()
    {
        QFETCH(QString, label);
        QFETCH(QString, status);
        Window w;
        w.dropdown->setCurrentText(label);
        QCOMPARE(w.status->text(), status);
        // And after a conversion of typed text, which says nothing new.
        w.source->setPlainText(kTyped);
        w.app.update_conversion();
        QCOMPARE(w.status->text(), status);
    }

    // A scroll bar that came with a long paste would narrow a pane and have Qt lay all of its
    // text out a second time: half the time of a paste of a long letter.
    void a_long_paste_leaves_the_panes_as_wide()
    {
        Window w;
        w.app.resize(1000, 680);
        w.app.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w.app));
        const int source_width = w.source->viewport()->width();
        const int target_width = w.target->viewport()->width();
        QStringList lines;
        for (int i = 0; i < 300; ++i)
            lines += kTyped;
        QApplication::clipboard()->setText(lines.join('\n'));
        w.source->paste();
        w.app.update_conversion();
        QCoreApplication::processEvents();
        QCOMPARE(w.source->viewport()->width(), source_width);
        QCOMPARE(w.target->viewport()->width(), target_width);
    }

    // What the target has no code for is said and marked in the target pane, and the font said
    // again once it is gone.
    void characters_the_target_cannot_hold_are_named()
    {
        Window w;
        w.dropdown->setCurrentText("Satluj");
        w.source->setPlainText(QStringLiteral("ਪੁੱਤਰ ਉੱਤੇ ਪੁੱਛੋ"));
        w.app.update_conversion();
        QCOMPARE(
            w.status->text(), QStringLiteral("\u26A0 7 characters have no Satluj code: ◌ੁ ◌ੱ ਉ ◌ੋ"));
        QCOMPARE(wavy_underlined(w.target), QStringLiteral("ੁੱਉੱੁੱੋ"));
        w.source->setPlainText(QStringLiteral("ਕਿਤਾਬ"));
        w.app.update_conversion();
        QVERIFY2(!w.status->text().contains("no Satluj code"), qPrintable(w.status->text()));
        QCOMPARE(wavy_underlined(w.target), QString());
    }

    void a_blank_source_empties_the_target_and_still_reports_the_font()
    {
        Window w;
        w.dropdown->setCurrentText("Anmol Lipi");
        w.source->setPlainText(kTyped);
        QSignalSpy conversions(&w.app, &App::conversion_updated);
        QVERIFY(conversions.wait(1000));
        w.source->setPlainText(" \n\t ");
        QVERIFY(conversions.wait(1000));
        QVERIFY(w.target->toPlainText().isEmpty());
        QCOMPARE(w.status->text(), QStringLiteral("\u2713 Using: AnmolLipi"));
    }
};

QTEST_MAIN(TestApp)
#include "tst_app.moc"

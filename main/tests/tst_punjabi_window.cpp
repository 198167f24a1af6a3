// SPDX-License-Identifier: GPL-3.0-or-later
// The window in Punjabi: its labels, menus, dialogs and messages are translated, and what a screen
// reader hears follows them; the conversion goes on by the dropdown's English labels. The choice of
// language in Settings is kept for the next start.
#include "accessible_labels.h"
#include "interface_language.h"
#include "settings_dialog.h"
#include "window_probe.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QtTest>

using namespace tolmerin;

namespace {

bool has_gurmukhi(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x0A00 && c.unicode() <= 0x0A7F)
            return true;
    }
    return false;
}

QString accessible_name(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// Every text a user reads or hears in widget and its children: the texts of buttons and labels,
// and the names, descriptions and tooltips they carry.
QStringList shown_texts(QWidget* widget)
{
    QStringList texts;
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        if (auto* button = qobject_cast<QAbstractButton*>(child))
            texts << button->text();
        else if (auto* label = qobject_cast<QLabel*>(child))
            texts << label->text();
        texts << child->accessibleName() << child->accessibleDescription() << child->toolTip();
    }
    texts.removeAll(QString());
    return texts;
}

} // namespace

class TestPunjabiWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        install_interface_language(*QCoreApplication::instance(), InterfaceLanguage::Punjabi);
    }

    void the_controls_read_in_punjabi()
    {
        WindowProbe w;
        QCOMPARE(w.button("start")->text(), QStringLiteral("🎤 ਸ਼ੁਰੂ ਕਰੋ"));
        QCOMPARE(w.button("stop")->text(), QStringLiteral("\u23F9\uFE0F ਰੋਕੋ"));
        QCOMPARE(w.button("clear")->text(), QStringLiteral("🗑\uFE0F ਸਾਫ਼ ਕਰੋ"));
        QCOMPARE(w.button("verify")->text(), QStringLiteral("\u2705 ਜਾਂਚੋ"));
        QCOMPARE(w.status->text(), QStringLiteral("ਤਿਆਰ"));
        QCOMPARE(w.dropdown->currentText(), QStringLiteral("ਗੁਰਮੁਖੀ (ਯੂਨੀਕੋਡ)"));
        // The window's name and the fonts' names are names.
        const QStringList names {QStringLiteral("Tolmerin")};
        for (const QString& text : shown_texts(&w.app)) {
            if (!names.contains(text))
                QVERIFY2(has_gurmukhi(text), qPrintable(text));
        }
    }

    void the_menu_reads_in_punjabi()
    {
        WindowProbe w;
        const QList<QAction*> menus = w.app.findChild<QMenuBar*>()->actions();
        QCOMPARE(menus.first()->text(), QStringLiteral("ਫ਼ਾਈਲ (&F)"));
        for (const QAction* action : menus.first()->menu()->actions()) {
            if (!action->isSeparator())
                QVERIFY2(has_gurmukhi(action->text()), qPrintable(action->text()));
        }
    }

    // A button is named by its label's words, the panes by the labels above them.
    void the_accessible_names_follow_the_language()
    {
        WindowProbe w;
        for (QPushButton* button : w.app.findChildren<QPushButton*>()) {
            QCOMPARE(accessible_name(button), label_words(button->text()));
            QVERIFY2(has_gurmukhi(accessible_name(button)), qPrintable(button->objectName()));
        }
        QCOMPARE(accessible_name(w.button("start")), QStringLiteral("ਸ਼ੁਰੂ ਕਰੋ"));
        QCOMPARE(accessible_name(w.source), QStringLiteral("ਆਵਾਜ਼ / OCR (ਯੂਨੀਕੋਡ)"));
        QCOMPARE(accessible_name(w.target), QStringLiteral("ਬਦਲਿਆ ਪਾਠ (ਟੀਚਾ ਫ਼ੌਂਟ)"));
        QCOMPARE(w.dropdown->accessibleName(), QStringLiteral("ਟੀਚਾ ਫ਼ੌਂਟ"));
        QVERIFY(has_gurmukhi(QAccessible::queryAccessibleInterface(w.button("export"))
                                 ->text(QAccessible::Description)));
        w.click("clear");
        QCOMPARE(
            w.status->text(), QStringLiteral("🗑\uFE0F ਸਾਫ਼ ਕੀਤਾ ਗਿਆ"));
        QCOMPARE(accessible_name(w.status), QStringLiteral("ਸਾਫ਼ ਕੀਤਾ ਗਿਆ"));
    }

    void a_translated_label_still_converts()
    {
        WindowProbe w;
        w.dropdown->setCurrentIndex(w.dropdown->findData(QStringLiteral("Asees")));
        w.source->setPlainText(QStringLiteral("ਪੰਜਾਬੀ"));
        QTRY_VERIFY(!w.target->toPlainText().isEmpty());
        QVERIFY(!has_gurmukhi(w.target->toPlainText()));
        w.click("verify");
        QCOMPARE(w.status->text(), QStringLiteral("\u2705 ਵਾਪਸੀ ਜਾਂਚ ਸਹੀ: ਅੱਖਰ ਮੇਲ ਖਾਂਦੇ ਹਨ!"));
        w.dropdown->setCurrentIndex(0);
        QTRY_COMPARE(w.target->toPlainText(), QStringLiteral("ਪੰਜਾਬੀ"));
    }

    // Dictation and the document readers write English; the window shows them translated, and a
    // reason it does not know stays as it came.
    void the_libraries_messages_are_translated()
    {
        WindowProbe w;
        w.app.on_error(QStringLiteral("API Error: HTTP 403"));
        QCOMPARE(w.dialogs->warnings, QStringList {QStringLiteral("ਗ਼ਲਤੀ|API ਦੀ ਗ਼ਲਤੀ: HTTP 403")});
        QCOMPARE(w.status->text(), QStringLiteral("\u26A0\uFE0F API ਦੀ ਗ਼ਲਤੀ: HTTP 403"));
        w.app.on_error(QStringLiteral("Something else"));
        QCOMPARE(w.status->text(), QStringLiteral("\u26A0\uFE0F Something else"));

        QTemporaryDir dir;
        const QString unknown = dir.filePath(QStringLiteral("notes.xyz"));
        QFile(unknown).open(QIODevice::WriteOnly);
        w.app.read_file(unknown);
        QTRY_COMPARE(w.dialogs->errors.size(), 1);
        QVERIFY2(w.dialogs->errors.first().startsWith(
                     QStringLiteral("ਪੜ੍ਹਨ ਦੀ ਗ਼ਲਤੀ|notes.xyz ਪੜ੍ਹੀ ਨਹੀਂ ਜਾ ਸਕੀ:\n"
                                    "ਇਸ ਕਿਸਮ ਦੀ ਫ਼ਾਈਲ ਪੜ੍ਹੀ ਨਹੀਂ ਜਾ ਸਕਦੀ\n"
                                    "ਪੜ੍ਹੀਆਂ ਜਾ ਸਕਣ ਵਾਲੀਆਂ ਫ਼ਾਈਲਾਂ: PDF (.pdf)")),
            qPrintable(w.dialogs->errors.first()));
        QCOMPARE(w.status->text(), QStringLiteral("\u26A0\uFE0F ਪੜ੍ਹੀ ਨਹੀਂ ਜਾ ਸਕੀ: notes.xyz"));
    }

    void a_failed_document_conversion_is_said_in_punjabi()
    {
        WindowProbe w;
        w.dropdown->setCurrentIndex(w.dropdown->findData(QStringLiteral("Asees")));
        QTemporaryDir dir;
        w.dialogs->open_answer = dir.filePath(QStringLiteral("notes.txt"));
        QFile(w.dialogs->open_answer).open(QIODevice::WriteOnly);
        w.dialogs->save_answer = dir.filePath(QStringLiteral("notes-Asees.docx"));
        w.app.convert_document_file();
        QTRY_COMPARE(w.dialogs->errors.size(), 1);
        QVERIFY2(w.dialogs->errors.first().startsWith(
                     QStringLiteral("ਬਦਲੀ ਦੀ ਗ਼ਲਤੀ|ਦਸਤਾਵੇਜ਼ ਬਦਲਿਆ ਨਹੀਂ ਜਾ ਸਕਿਆ:\n"
                                    "ਇਹ ਬਦਲਿਆ ਜਾ ਸਕਣ ਵਾਲਾ ਦਸਤਾਵੇਜ਼ ਨਹੀਂ ਹੈ: ")),
            qPrintable(w.dialogs->errors.first()));
    }

    void the_settings_dialog_reads_in_punjabi()
    {
        Preferences preferences;
        SessionSecretStore secrets;
        SettingsDialog dialog(preferences, secrets);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("ਸੈਟਿੰਗਾਂ"));
        // Each language by its own name.
        const auto* language = dialog.findChild<QComboBox*>(QStringLiteral("language"));
        QCOMPARE(language->count(), 3);
        QCOMPARE(language->itemText(0), QStringLiteral("ਸਿਸਟਮ ਦੀ ਭਾਸ਼ਾ"));
        QCOMPARE(language->itemText(1), QStringLiteral("English"));
        QCOMPARE(language->itemText(2), QStringLiteral("ਪੰਜਾਬੀ"));
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QCOMPARE(
            buttons->button(QDialogButtonBox::Ok)->text().remove('&'), QStringLiteral("ਠੀਕ ਹੈ"));
        QCOMPARE(
            buttons->button(QDialogButtonBox::Cancel)->text().remove('&'), QStringLiteral("ਰੱਦ ਕਰੋ"));
        for (const QString& text : shown_texts(&dialog)) {
            if (text != QLatin1String("English"))
                QVERIFY2(has_gurmukhi(text), qPrintable(text));
        }
    }

    // Kept for the next start, which reads it before the window is built; the next dialog shows it.
    void the_language_chosen_is_kept()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("tolmerin.conf"));
        SessionSecretStore secrets;
        for (const InterfaceLanguage chosen :
            {InterfaceLanguage::English, InterfaceLanguage::Punjabi, InterfaceLanguage::System}) {
            Preferences preferences(file);
            SettingsDialog dialog(preferences, secrets);
            auto* language = dialog.findChild<QComboBox*>(QStringLiteral("language"));
            language->setCurrentIndex(language->findData(language_key(chosen)));
            dialog.accept();
            QCOMPARE(language_of_key(Preferences(file).language()), chosen);
            SettingsDialog next(preferences, secrets);
            QCOMPARE(
                next.findChild<QComboBox*>(QStringLiteral("language"))->currentData().toString(),
                language_key(chosen));
        }
        QCOMPARE(language_of_key(QString()), InterfaceLanguage::System);
    }
};

QTEST_MAIN(TestPunjabiWindow)
#include "tst_punjabi_window.moc"

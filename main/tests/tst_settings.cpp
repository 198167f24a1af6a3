// SPDX-License-Identifier: GPL-3.0-or-later
// What the window remembers between runs, in a settings file of the test's own, and the Settings
// dialog with the key behind the secret store's seam.
#include "settings_dialog.h"
#include "target_fonts.h"
#include "window_probe.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace tolmerin;

namespace {

// A store that keeps its keys beyond the session, as the system keychain does.
class LastingSecretStore : public SessionSecretStore
{
public:
    QString session_only_reason() const override { return QString(); }
};

const QString kKey = QStringLiteral("Secret/123+Ab");

struct Dialog
{
    SettingsDialog dialog;
    QLineEdit* url = dialog.findChild<QLineEdit*>("speechUrl");
    QLineEdit* key = dialog.findChild<QLineEdit*>("speechKey");
    QCheckBox* forget = dialog.findChild<QCheckBox*>("forgetKey");

    Dialog(Preferences& preferences, SecretStore& secrets)
        : dialog(preferences, secrets)
    { }
    // The note named object_name, empty when the dialog has none.
    QString note(const char* object_name)
    {
        const QLabel* label = dialog.findChild<QLabel*>(object_name);
        return label != nullptr ? label->text() : QString();
    }
};

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir dir;
    QString file() const { return dir.filePath("tolmerin.conf"); }

private slots:
    void init() { QFile::remove(file()); }

    void a_remembered_target_without_table_says_so_at_start()
    {
        Preferences(file()).set_target_label("AmritLipi");
        WindowProbe w {Preferences(file())};
        QCOMPARE(w.dropdown->currentText(), QStringLiteral("AmritLipi"));
        QCOMPARE(w.status->text(),
            QStringLiteral("\u26A0 AmritLipi has no conversion table: the text is shown as it is"));
        QCOMPARE(w.target->font().family(), resolve_target_font(unicode_label()).family);
    }

    void each_setting_is_read_back_from_the_file()
    {
        {
            Preferences saved(file());
            saved.set_target_label("Asees");
            saved.set_window_geometry("geometry");
            saved.set_folder(DialogFolder::Upload, "/upload");
            saved.set_folder(DialogFolder::Export, "/export");
            saved.set_speech_url("http://127.0.0.1:1/recognize");
        }
        const Preferences read(file());
        QCOMPARE(read.target_label(), QStringLiteral("Asees"));
        QCOMPARE(read.window_geometry(), QByteArray("geometry"));
        QCOMPARE(read.folder(DialogFolder::Upload), QStringLiteral("/upload"));
        QCOMPARE(read.folder(DialogFolder::Export), QStringLiteral("/export"));
        // A dialog not used yet starts where a dialog was used last.
        QCOMPARE(read.folder(DialogFolder::Document), QStringLiteral("/export"));
        QCOMPARE(read.speech_url(), QStringLiteral("http://127.0.0.1:1/recognize"));
    }

    void the_window_starts_with_the_font_and_size_it_was_left_with()
    {
        QSize left_with;
        {
            WindowProbe w {Preferences(file())};
            QCOMPARE(w.dropdown->currentText(), QStringLiteral("Gurmukhi (Unicode)"));
            QCOMPARE(w.app.size(), QSize(1000, 680));
            w.dropdown->setCurrentText("Asees");
            w.app.show();
            w.app.resize(w.app.width() + 150, w.app.height() + 90);
            left_with = w.app.size();
            QVERIFY(w.app.close());
        }
        WindowProbe w {Preferences(file())};
        QCOMPARE(w.dropdown->currentText(), QStringLiteral("Asees"));
        QCOMPARE(w.app.size(), left_with);
        QVERIFY(left_with != QSize(1000, 680));
        QCOMPARE(w.target->font().family(), QStringLiteral("Asees"));
        // The source is Unicode, whatever the target.
        QCOMPARE(w.source->font().family(), resolve_target_font(unicode_label()).family);
        // Its missing font is said at start, and not again over what the user does next.
        const QString missing = QStringLiteral("\u26A0 Font 'Asees' not found. Install it.");
        QCOMPARE(w.status->text(), missing);
        w.app.set_status("done");
        w.source->setPlainText(QStringLiteral("\u0A15"));
        w.app.update_conversion();
        QCOMPARE(w.status->text(), QStringLiteral("done"));
    }

    void a_saved_font_no_longer_offered_leaves_the_default()
    {
        Preferences(file()).set_target_label("No Such Font");
        WindowProbe w {Preferences(file())};
        QCOMPARE(w.dropdown->currentText(), QStringLiteral("Gurmukhi (Unicode)"));
    }

    void the_dialogs_start_in_the_folders_of_the_last_run()
    {
        const QString exported = dir.filePath("out/letter.docx");
        QVERIFY(QDir().mkpath(dir.filePath("out")));
        {
            WindowProbe w {Preferences(file())};
            w.source->setPlainText(QStringLiteral("\u0A15"));
            w.app.update_conversion();
            w.dialogs->save_answer = exported;
            w.click("export");
            QVERIFY(QFile::exists(exported));
        }
        WindowProbe w {Preferences(file())};
        w.source->setPlainText(QStringLiteral("\u0A15"));
        w.app.update_conversion();
        w.click("export");
        w.click("upload");
        const QString folder = QFileInfo(exported).absolutePath();
        QCOMPARE(w.dialogs->asked.value(0).section('|', 1, 1), folder + "/punjabi_text.docx");
        QCOMPARE(w.dialogs->asked.value(1).section('|', 1, 1), folder);
    }

    void the_menu_opens_the_settings()
    {
        WindowProbe w;
        QStringList texts;
        for (const QAction* menu : w.app.findChild<QMenuBar*>()->actions())
            for (const QAction* action : menu->menu()->actions())
                texts << action->text();
        QVERIFY2(texts.contains(QStringLiteral("&Settings\u2026")), qPrintable(texts.join(',')));
    }

    void the_address_goes_to_the_file_and_the_key_to_the_store_only()
    {
        LastingSecretStore secrets;
        {
            Preferences preferences(file());
            Dialog d(preferences, secrets);
            QCOMPARE(d.url->accessibleName(), QStringLiteral("Speech service address"));
            QCOMPARE(d.key->accessibleName(), QStringLiteral("Speech service key"));
            QCOMPARE(d.key->echoMode(), QLineEdit::Password);
            QVERIFY(!d.forget->isEnabled());
            d.url->setText(" http://127.0.0.1:1/recognize ");
            d.key->setText(kKey);
            d.dialog.accept();
            QCOMPARE(d.dialog.result(), int(QDialog::Accepted));
            QCOMPARE(preferences.speech_url(), QStringLiteral("http://127.0.0.1:1/recognize"));
        }
        QCOMPARE(secrets.key(), kKey);
        QFile saved(file());
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray content = saved.readAll();
        QVERIFY(content.contains("127.0.0.1"));
        QVERIFY(!content.contains("Secret") && !content.contains("123"));
    }

    void a_saved_key_is_never_shown_and_stays_unless_replaced_or_forgotten()
    {
        Preferences preferences;
        LastingSecretStore secrets;
        secrets.set_key(kKey);
        {
            Dialog d(preferences, secrets);
            QVERIFY(d.key->text().isEmpty());
            QVERIFY(d.key->placeholderText().startsWith("saved"));
            QVERIFY(d.forget->isEnabled());
            QCOMPARE(d.note("sessionOnly"), QString());
            d.dialog.accept();
        }
        QCOMPARE(secrets.key(), kKey);
        {
            Dialog d(preferences, secrets);
            d.key->setText("other");
            d.dialog.accept();
        }
        QCOMPARE(secrets.key(), QStringLiteral("other"));
        {
            Dialog d(preferences, secrets);
            d.forget->setChecked(true);
            d.dialog.accept();
        }
        QCOMPARE(secrets.key(), QString());
    }

    void cancel_keeps_everything()
    {
        Preferences preferences;
        preferences.set_speech_url("http://kept.example/recognize");
        LastingSecretStore secrets;
        secrets.set_key(kKey);
        Dialog d(preferences, secrets);
        d.url->setText("http://other.example/recognize");
        d.key->setText("other");
        d.dialog.reject();
        QCOMPARE(preferences.speech_url(), QStringLiteral("http://kept.example/recognize"));
        QCOMPARE(secrets.key(), kKey);
    }

    void an_address_that_is_no_web_address_is_refused_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("no-scheme") << "127.0.0.1/recognize";
        QTest::newRow("file") << "file:///etc/passwd";
        QTest::newRow("ftp") << "ftp://example.org/recognize";
        QTest::newRow("no-host") << "https:///recognize";
        QTest::newRow("words") << "speech service";
    }
    void an_address_that_is_no_web_address_is_refused()
    {
        QFETCH(QString, address);
        Preferences preferences;
        SessionSecretStore secrets;
        Dialog d(preferences, secrets);
        d.url->setText(address);
        d.key->setText(kKey);
        d.dialog.accept();
        QCOMPARE(d.dialog.result(), int(QDialog::Rejected));
        QVERIFY(d.note("problem").contains(address));
        QCOMPARE(preferences.speech_url(), QString());
        QCOMPARE(secrets.key(), QString());
    }

    void without_a_keychain_the_dialog_says_the_key_lasts_for_the_session()
    {
        Preferences preferences;
        SessionSecretStore secrets;
        Dialog d(preferences, secrets);
        QCOMPARE(d.note("sessionOnly"),
            QStringLiteral("\u26A0\uFE0F No system keychain is running: a key entered here is "
                           "kept for this session only."));
        // The store's own reason waits behind Details.
        auto* details = d.dialog.findChild<QLabel*>("sessionOnlyDetails");
        QVERIFY(details != nullptr && details->isHidden());
        QCOMPARE(details->text(), QStringLiteral("No system keychain is in use"));
        d.dialog.findChild<QPushButton*>("sessionOnlyShowDetails")->click();
        QVERIFY(!details->isHidden());
    }
};

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
